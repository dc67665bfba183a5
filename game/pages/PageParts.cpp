/*
 * Builds the pieces that pop-up pages share: placed layouts, buttons with a tap sound, small scale
 * animations and the prize pop-up. Pages look up their parts by name, so the names passed in must
 * match those in the layout files. A prize pop-up starts with openPrizePopUp, gets its content
 * from the caller, and is then given to dismissOnTouch, which removes it and carries on with the
 * caller's next step.
 */
#include "game/pages/PageParts.h"

#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;

namespace pages {

const char* inLanguage(const char* usual, const char* second) {
    return gameData().language == GameData::kSecondLanguage ? second : usual;
}

Vec2 screenPoint(float across, float up) {
    return {visibleSize().width * across, visibleSize().height * up};
}

// The position is set after adding, so a point given in `placement` has no effect.
Layout* addCentered(Node* page, const std::string& file, const Placement& placement) {
    Layout* layout = page->add(Layout::create(file), placement);
    layout->setAnchor(kCenterAnchor);
    layout->setPosition(visibleCenter());
    return layout;
}

void setShown(const Node* root, std::string_view path, bool shown) {
    if (Node* node = root->find(path))
        node->setVisible(shown);
}

// Returns null when there is no such button, and then `action` is dropped. Otherwise `action` must
// not be empty, since it is called unchecked.
Button* onTap(const Node* root, std::string_view name, std::function<void()> action) {
    auto* button = root->find<Button>(name);
    if (button) {
        button->onClick([action = std::move(action)] {
            kzMusic::playTap();
            action();
        });
    }
    return button;
}

void closeOnTap(Node* page, std::string_view name, const std::string& banner) {
    onTap(page, name, [page, banner] {
        if (!banner.empty())
            zuviru::ad::ADManager::closeAd(banner);
        page->removeFromParent();
    });
}

void chooseVideoCaption(const Node* button, std::string_view withLogo, std::string_view withoutLogo) {
    const bool showsLogo = Logic::getVideoLogo();
    setShown(button, withLogo, showsLogo);
    setShown(button, withoutLogo, !showsLogo);
}

void pulse(Node* node, float first, float second) {
    node->run(forever(sequence(scaleTo(0.5f, first), scaleTo(0.5f, second))));
}

// Ends at scale 1 whatever the scale was before, so a node that needs another size can't use this.
void popIn(Node* node) {
    node->setScale(0);
    node->run(sequence(scaleTo(0.2f, 1.02f), scaleTo(0.2f, 1)));
}

Vec2 counterTarget() {
    return {45, visibleSize().height - 40};
}

std::string propPicture(int prop) {
    return kzTTFLabel::getNameByInt("animation/Start/%d.png", prop);
}

void addCongratulation(Node* page, Vec2 at) {
    Sprite* words =
        page->add(Sprite::create(inLanguage("animation/tupian/Z_gxn.png", "animation/tupian/gxn.png")), {.at = at});
    words->setScale(0);
    words->run(scaleTo(0.2f, 0.8f));
}

Layout* addPrizeGlow(Node* page, Vec2 at) {
    Layout* glow = page->add(Layout::create("animation/guang.csb"), {.at = at});
    glow->loop("guang");
    return glow;
}

Node* openPrizePopUp(Node* parent) {
    // getReward relies on this tag to find the pop-up again and remove it after its delay.
    Node* popUp =
        parent->add(ColorLayer::create(kBlack.withAlpha(kPopUpDimming)), {.z = kz::kPageZ, .tag = kz::kPageTag});
    addCongratulation(popUp, screenPoint(0.5f, 0.7f));
    addPrizeGlow(popUp, visibleCenter())->setScale(0.8f);
    popUp->add(Sprite::create("animation/tupian/34.png"), {.at = visibleCenter()});
    return popUp;
}

void dismissOnTouch(Node* popUp, std::function<void()> then) {
    const auto dismiss = [popUp, then = std::move(then)](const Touch&) {
        popUp->removeFromParent();
        if (then)
            then();
    };
    // Returning true claims the touch, which is what lets `ended` arrive for it.
    popUp->listen(TouchListener{.began = [](const Touch&) { return true; }, .ended = dismiss});
}

} // namespace pages
