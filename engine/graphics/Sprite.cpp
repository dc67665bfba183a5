/*
 * Gives a sprite its frame and turns that frame into quads. Every way of choosing a picture ends
 * in `setFrame`, which also resizes the sprite as long as no border is set. Drawing then takes the
 * frame whole, or cuts both it and the sprite's area into nine parts once there is a border.
 */
#include "engine/graphics/Sprite.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// The four places at which a length is cut into border, middle and border.
std::array<float, 4> cuts(float start, float length, float border) {
    // A sprite too small for two borders gets narrower ones: length 10 with border 8 is cut at 0,
    // 5, 5 and 10, so the corners meet and do not overlap.
    border = std::min(border, length / 2);
    return {start, start + border, start + length - border, start + length};
}

} // namespace

Sprite* Sprite::createFromFrame(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setFrameByName(frameName);
    return sprite;
}

Sprite* Sprite::createSliced(const std::string& file) {
    Sprite* sprite = create(file);
    // This must follow the loading, since the size is the picture's only once the frame is set.
    sprite->setSlice(sprite->size() * (1.0f / 3));
    return sprite;
}

bool Sprite::init(const std::string& file) {
    setPicture(file);
    return true;
}

bool Sprite::init(SpriteFrame frame) {
    setFrame(std::move(frame));
    return true;
}

void Sprite::setFrame(SpriteFrame frame) {
    mFrame = std::move(frame);
    // A sliced sprite has been stretched on purpose, so a new frame must not undo its size.
    if (mSlice == Size())
        setSize(mFrame.rect.size);
}

void Sprite::setFrameByName(const std::string& frameName) {
    if (const SpriteFrame* known = findSpriteFrame(frameName))
        setFrame(*known);
    else
        reportBadResource(frameName, "is no sprite frame");
}

void Sprite::drawFrame(DrawList& list, const Pen& pen, const SpriteFrame& frame) const {
    if (mSlice == Size()) {
        list.addSprite(pen, frame, {{}, size()}, color(), mBlend);
        return;
    }
    const auto x = cuts(0, size().width, mSlice.width), y = cuts(0, size().height, mSlice.height);
    const auto u = cuts(frame.rect.left(), frame.rect.size.width, mSlice.width);
    const auto v = cuts(frame.rect.bottom(), frame.rect.size.height, mSlice.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A picture's y runs down from its top, so row 0, at the low end of the sprite's y,
            // takes the last strip, from `v[2]` to `v[3]`.
            const Rect source = Rect::between({u[column], v[2 - row]}, {u[column + 1], v[3 - row]});
            const Rect area = Rect::between({x[column], y[row]}, {x[column + 1], y[row + 1]});
            list.addSprite(pen, {frame.texture, source}, area, color(), mBlend);
        }
    }
}

Action actions::flipThrough(std::vector<SpriteFrame> frames, float secondsEach) {
    // Worked out before the capture below moves the frames away.
    const float seconds = secondsEach * static_cast<float>(frames.size());
    return Tween(seconds, [frames = std::move(frames)](Node& node) {
        auto& sprite = dynamic_cast<Sprite&>(node);
        return [&sprite, frames, before = sprite.frame()](float share) {
            // With three frames, a share of 0.5 gives index 1. A share of 1 gives 3, which is past
            // the end and brings back the earlier frame, as does an empty list at any share.
            const auto index = static_cast<std::size_t>(share * static_cast<float>(frames.size()));
            sprite.setFrame(index < frames.size() ? frames[index] : before);
        };
    });
}

} // namespace engine
