/*
 * Builds the speaking overlays of the tutorials and the looping hand. The two public guide
 * functions load different layouts and pass them to guideOverlay, which puts the figure on a fresh
 * node and lets stackLines fill its "Image_1" panel with one label for each key. Both return the
 * overlay without adding it to a scene, which is left to the caller.
 */
#include "game/toolkit/Guides.h"

#include "engine/animation/Layout.h"
#include "engine/animation/Rig.h"
#include "game/toolkit/Labels.h"

using namespace engine;

namespace {

constexpr Vec2 kFigurePosition{-320, -500};
constexpr float kLineGap = 10;
constexpr Vec2 kTipPosition{180, -150};
constexpr float kTipFontSize = 25;
/// The yellow of the game's blocks.
constexpr Color kTipColour{255, 194, 38};

Label* labelOfKey(const std::string& key, float fontSize) {
    return kzTTFLabel::createWithString(kzTTFLabel::getStringByKey(key), fontSize, kz::kGameFont);
}

// Centres the block of lines on the panel, first key on top. Three keys at size 30 give a step of
// 40, so the lines sit at +40, 0 and -40 from the centre; a single key sits right on it.
void stackLines(Node& panel, const std::vector<std::string>& keys, float fontSize) {
    const float lineStep = fontSize + kLineGap;
    Vec2 position = panel.size().center() + Vec2{0, lineStep * (static_cast<float>(keys.size()) - 1) / 2};
    for (const std::string& key : keys) {
        panel.add(labelOfKey(key, fontSize), {.at = position});
        position.y -= lineStep;
    }
}

Node* guideOverlay(Layout* figure, const std::vector<std::string>& keys, float fontSize, bool showTip) {
    Node* overlay = Node::create();
    overlay->add(figure, {.at = kFigurePosition});
    if (Node* panel = figure->child("Image_1"))
        stackLines(*panel, keys, fontSize);
    if (showTip)
        overlay->add(labelOfKey("guidertip", kTipFontSize), {.at = kTipPosition})->setColor(kTipColour);
    return overlay;
}

} // namespace

bool handNode::init() {
    add(Skeleton::create("animation/spine/shouzhi_Export/shouzhi.json"))->addAnimation(0, "loop", Playback::Loop);
    return true;
}

namespace kz {

Node* guidePerson(const std::vector<std::string>& keys, float fontSize, bool showTip) {
    Layout* figure = Layout::create("animation/guider.csb");
    // Left visible, the layout's own text would show together with the added lines.
    if (Node* ownText = figure->child("zi"))
        ownText->setVisible(false);
    return guideOverlay(figure, keys, fontSize, showTip);
}

Node* guideHok(const std::vector<std::string>& keys, float fontSize, bool showTip) {
    return guideOverlay(Layout::create("animation/guider_hok.csb"), keys, fontSize, showTip);
}

} // namespace kz
