/*
 * Trades a watched video for ten diamonds, either at once or through a page that makes the offer
 * first. Both ways meet in one helper, which clears canOpenVideo and the play-ad flag before it
 * asks for the video; the grant sets them again, adds the diamonds, saves and shows the tip.
 */
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using namespace pages;
using zuviru::ad::ADManager;

namespace {

constexpr int kDiamondsForVideo = 10;
constexpr const char* kBanner = "home_mfzs_banner";

/// `page` is removed by a video that was watched, if it is still there.
void playForDiamonds(Weak<Node> page, std::function<void()> failure) {
    const auto grant = [page = std::move(page)] {
        if (page)
            page->removeFromParent();
        // The save has to follow the addition, so that the new total is the one stored.
        gameData().canOpenVideo = true;
        PayScene::setPlayAd(true);
        gameData().diamondNum += kDiamondsForVideo;
        gameData().dataSave();
        payScene().dailyClickTip(kDiamondsForVideo, PayScene::kAmountToast);
    };
    gameData().canOpenVideo = false;
    PayScene::setPlayAd(false);
    Logic::openVideo("home_mfzs", grant, std::move(failure));
}

} // namespace

void PayScene::openVideo() {
    playForDiamonds({}, {});
}

void PayScene::turnTip() {
    kz::clickUMCount(kz::Click::FreeDiamonds);
    Node* page = kz::openDimmedPage({.name = "secondlayer"});
    Layout* layout = page->add(
        Layout::createFullScreen(inLanguage("animation/diamondtip_get_Z.csb", "animation/diamondtip_get_Y.csb")));
    layout->loop("light");
    layout->loop("animation0");
    closeOnTap(page, "cha", kBanner);

    auto* watch = layout->find<Button>("Button_mffh");
    pulse(watch, 1.02f, 0.98f);
    chooseVideoCaption(watch, "btn", "btn1");
    page->add(handNode::create(), {.at = watch->position() + Vec2{130, 20}, .z = 3});
    onTap(layout, "Button_mffh", [page, watch] {
        kz::clickUMCount(kz::Click::FreeDiamonds);
        // One tap starts one video: the button comes back only through the failure callback, as
        // success removes the whole page.
        watch->setEnabled(false);
        ADManager::closeAd(kBanner);
        playForDiamonds(page, guarded(watch, [watch] { watch->setEnabled(true); }));
    });
}

bool PayScene::judgeOfVideOpen() {
    // Only 0 refuses; a negative number would count as open.
    return ADManager::getVideoLimitOpenNum() != 0;
}
