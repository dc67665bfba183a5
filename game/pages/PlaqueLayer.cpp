/*
 * Shows one picture on a dark layer that takes the touches and the Back key. The picture and the
 * link are set after creation; until then the sprite is empty and a tap opens nothing.
 */
#include "game/pages/PlaqueLayer.h"

#include "engine/Engine.h"
#include "sdk/core/CoreManager.h"

using namespace engine;

bool PlaqueLayer::init() {
    ColorLayer::init(kBlack.withAlpha(200));
    mPicture = add(Sprite::create(), {.at = visibleCenter()});
    listen(KeyListener{.released = [this](Key key) { onKeyReleased(key); }});
    listen(TouchListener{.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void PlaqueLayer::setImage(const std::string& path) {
    const Ref<Texture> texture = loadTexture(path);
    if (!texture)
        return;
    mPicture->setFrame(SpriteFrame::of(texture));
    // The worse of the two ratios decides: 1080 by 960 in a window of 720 by 1280 gives 1.5, so
    // the scale is 2/3.
    const float excess =
        std::max(texture->size().width / visibleSize().width, texture->size().height / visibleSize().height);
    if (excess > 1)
        mPicture->setScale(1 / excess);
}

bool PlaqueLayer::onTouchBegan(const Touch& touch) {
    constexpr float kCornerShare = 1.0f / 6;
    const Rect picture = mPicture->boundingBox();
    const float inset = picture.size.width * kCornerShare;
    const Rect closeArea{{picture.right() - inset, picture.top() - inset}, mPicture->size() * kCornerShare};
    // The corner is tested first because it overlaps the picture, whose tap opens the link.
    if (closeArea.contains(touch.location)) {
        run(removeSelf());
    } else if (picture.contains(touch.location)) {
        engine::log("click");
        if (!mLink.empty())
            zuviru::CoreManager::openInnerUrl(mLink);
    }
    return true;
}

void PlaqueLayer::onKeyReleased(Key key) {
    if (key == Key::Back)
        run(removeSelf());
}
