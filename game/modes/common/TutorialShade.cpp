/*
 * The shade is a dark rectangle drawn through a clip that leaves out whatever shapes are put into
 * `mHoles`. Hands, guide and skip button are children of the shade itself, outside the clip, so a
 * hole never cuts them. It is found again by its name on the running scene, not through a stored
 * pointer.
 */
#include "game/modes/common/TutorialShade.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kShadeOpacity = 178;
constexpr Vec2 kFingertip{0.15f, 0.9f};

} // namespace

TutorialShade* TutorialShade::open() {
    return runningScene()->add(make<TutorialShade>(), {.z = kz::kPageZ, .name = kName});
}

TutorialShade* TutorialShade::current() {
    return runningScene() ? runningScene()->child<TutorialShade>(kName) : nullptr;
}

bool TutorialShade::init() {
    mHoles = Node::create();
    add(ClipNode::create(mHoles, ClipNode::Keep::Outside))
        ->add(DrawNode::createRect(visibleRect(), kBlack.withAlpha(kShadeOpacity)));
    return true;
}

void TutorialShade::addDraggingHand(Vec2 from, Vec2 to) {
    Sprite* hand = add(Sprite::create("animation/tupian/ybb.png"), {.at = from, .z = 10});
    // Makes `from` and `to` the points that the finger touches, not the middle of the picture.
    hand->setAnchor(kFingertip);
    // One round takes 2 s, after which the hand jumps back to `from` without a visible way back.
    hand->run(forever(sequence(delay(0.5f), moveTo(1, to), delay(0.5f), place(from))));
}

void TutorialShade::addGuide(const std::vector<std::string>& keys, Vec2 position, bool showTip) {
    add(kz::guidePerson(keys, kz::kGuideFontSize, showTip), {.at = position});
}

void TutorialShade::addSkipButton(Vec2 position, std::function<void()> skip, int z) {
    const auto onPress = [this, skip = std::move(skip)](MenuItem*) {
        removeFromParent();
        skip();
    };
    add(kzMenu::createWithImage2("animation/Mainpage/ignore_Z.png", onPress, true),
        {.at = position, .z = z, .name = "skip"});
}

const char* guideTipPicture(GuideTip tip) {
    return tip == GuideTip::Closing ? "animation/guider/ydjs.png" : "animation/guider/xsyd.png";
}

void showGuideTip(Node* parent, GuideTip tip, Vec2 start, const GuideTipPace& pace, int z) {
    Sprite* title = parent->add(Sprite::create(guideTipPicture(tip)), {.at = start, .z = z});
    Action rise = moveBy(pace.glide, {0, pace.rise});
    if (pace.fadesIn) {
        // The title has to start invisible, or it would be seen at full strength before fading in.
        title->setOpacity(0);
        rise = together(fadeIn(pace.glide), std::move(rise));
    }
    // With the default pace a title is on screen for 1.7 s: 0.3 rising, 0.2 waiting, 0.4 swelling
    // and shrinking, 0.5 holding and 0.3 fading.
    title->run(sequence(std::move(rise), delay(pace.wait), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(pace.hold),
                        fadeOut(pace.glide), removeSelf()));
}
