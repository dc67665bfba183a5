// Where a node is, and how it gets into a frame.

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Node::setOpacity(int opacity) {
    mColor = mColor.withAlpha(std::clamp(opacity, 0, kOpaque));
}

bool Node::isShown() const {
    return mOnStage && mVisible && (!mParent || mParent->isShown());
}

Transform Node::toParent() const {
    Transform transform{{mScale.x, 0}, {0, mScale.y}, {}};
    if (mRotation != 0) {
        const float cosine = std::cos(radians(mRotation)), sine = std::sin(radians(mRotation));
        transform.xAxis = Vec2(cosine, -sine) * mScale.x;
        transform.yAxis = Vec2(sine, cosine) * mScale.y;
    }
    const Vec2 pivot{mAnchor.x * mSize.width, mAnchor.y * mSize.height};
    transform.origin = mPosition + ((mIgnoresAnchor ? pivot : Vec2()) - transform.direction(pivot));
    return transform;
}

Transform Node::toWorld() const {
    return mParent ? mParent->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    const Transform transform = toParent();
    const Vec2 across = transform.xAxis * mSize.width, up = transform.yAxis * mSize.height;
    const Vec2 lowerLeft{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                         std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {transform.origin + lowerLeft, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

bool Node::isHitBy(Vec2 world) const {
    for (const Node* ancestor = mParent; ancestor; ancestor = ancestor->mParent) {
        if (!ancestor->admitsTouch(world))
            return false;
    }
    return isShown() && covers(world);
}

void Node::render(DrawList& list, const Pen& parentPen) const {
    if (mVisible)
        renderContent(list, {parentPen.transform * toParent(), parentPen.tint});
}

void Node::renderContent(DrawList& list, const Pen& pen) const {
    Pen childPen = pen;
    if (mCascadesOpacity)
        childPen.tint = pen.tint * kWhite.withAlpha(mColor.a);

    auto next = mChildren.begin();
    for (; next != mChildren.end() && (*next)->mZOrder < 0; ++next)
        (*next)->render(list, childPen);
    draw(list, pen);
    for (; next != mChildren.end(); ++next)
        (*next)->render(list, childPen);
}

} // namespace engine
