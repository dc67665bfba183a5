/*
 * Builds the gift box and gift page that the modes share, and gives two gifts of its own.
 * levelWinGift offers a weighted prize for a video, while prefFreeDiamond closes the pause page
 * and opens the box, whose claim button leads to cubeGift. The restartBanner flag ties the box
 * together: it decides which banner belongs to it and how high its parts sit, and leaving the box
 * clears it.
 */
#include "game/pages/Gifts.h"

#include "game/pages/PageParts.h"
#include "game/pages/PausePage.h"
#include "game/pages/PayScene.h"
#include "game/pages/WeightedDraw.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;
using namespace pages;
using zuviru::ad::ADManager;

namespace {

constexpr const char* kRestartBanner = "restart_game_banner";
constexpr const char* kLevelGiftVideo = "level_win_mfzs";

/// The chance of props 1 to 4 and of diamonds in the gift for a level, in percent.
constexpr std::array kLevelGiftChances{22, 22, 22, 12, 22};
constexpr int kLevelGiftDiamonds = 10;
constexpr float kSecondsToAdmirePrize = 2;

void openBannerAt(const char* position, double shareOfHeight) {
    // The cast cuts off the fraction: a share of 0.4 on a screen 1280 high asks for 512.
    ADManager::openAd(position, -1, -1, -1, static_cast<int>(shareOfHeight * ADManager::getScreenSize().height), false);
}

Menu* addGiftBoxButton(Node* page, const char* picture, Vec2 at, std::function<void()> then) {
    const auto leave = [page, then = std::move(then)](MenuItem*) {
        kzMusic::playTap();
        page->removeFromParent();
        // exchange reads the flag and clears it in one step, so the restart banner is closed for
        // this box and the next one starts without it.
        ADManager::closeAd(std::exchange(gameData().restartBanner, false) ? kRestartBanner : "qhb_banner");
        if (then)
            then();
    };
    return page->add(kzMenu::createWithImage2(picture, leave, true), {.at = at});
}

void announceGift(Node* line, int amount) {
    auto* text = line->child<TextNode>("Text_1");
    // Any language but the second ends here with its text from the table. The second goes on with
    // a fixed English text, enlarged, and a picture beside it: for a text 200 wide that is 200 / 2
    // + 80 = 180 to the right of its position.
    if (gameData().language != GameData::kSecondLanguage)
        return text->setText(kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey("zuanshi"), amount));
    text->setText(kzTTFLabel::getNameByInt("you have get %d", amount));
    text->setScale(1.5f);
    line->add(Sprite::create("animation/Start/image9.png"),
              {.at = text->position() + Vec2{text->size().width / 2 + 80, -5}});
}

} // namespace

bool pages::closePausePage() {
    // The leading colons pick the global function. Without them this one would call itself without
    // end.
    if (!::closePausePage())
        return false;
    ADManager::closeAd("pause_banner");
    return true;
}

Sprite* pages::openGiftBox(std::function<void()> claimed, std::function<void()> closed) {
    // Without the restart banner the parts sit lower: the box at 950 - 300 / 2 = 800 instead of
    // 950, and the buttons' claim place by the full 300. The flag is read now, before a button can
    // clear it.
    const float drop = gameData().restartBanner ? 0 : 300;
    Node* page = kz::openDimmedPage();
    Sprite* box = page->add(Sprite::create("animation/Tongyong/lihe.png"), {.at = Vec2{320, 950 - drop / 2}});
    pulse(box, 1.05f, 0.95f);

    const Vec2 claimPlace = screenPoint(0.5f, 0.6f) + Vec2{0, 46 - drop};
    addGiftBoxButton(page, "animation/Rank/btnlv.png", claimPlace, std::move(claimed));
    page->add(Sprite::create("animation/DailyGift/fnt_mflq_Z.png"), {.at = claimPlace});
    Menu* close = addGiftBoxButton(page, "animation/Rank/guanbi.png", {575, 1070}, std::move(closed));
    close->setAnchor({0, 0});
    close->setScale(1.5f);
    return box;
}

GiftPage pages::makeGiftPage(float dropForBanner) {
    Node* layer = ColorLayer::create(kBlack.withAlpha(kz::kPageDimming));
    layer->swallowTouches();
    Layout* layout = layer->add(Layout::create(inLanguage("animation/hugift_Z.csb", "animation/hugift_Y.csb")));
    // The layout moves down only when the banner is ready, so no gap is left for one that does not
    // show.
    if (ADManager::isAdReady(kGiftBanner)) {
        layout->setPosition(screenPoint(0, -dropForBanner));
        openBannerAt(kGiftBanner, 0.48);
    }
    payScene().diamondRain(layer);
    // The opening plays once, and its end starts the loop.
    layout->play("xingxinglibao", [layout] { layout->loop("xingxinglibao_loop"); });
    layout->loop("loop");
    return {layer, layout};
}

void pages::closeGiftPage(Node* layer) {
    layer->removeFromParent();
    ADManager::closeAd(kGiftBanner);
}

Sprite* pages::makePrizeBubble(const std::string& picture) {
    Sprite* bubble = Sprite::create("animation/Newhand/xx_paopao.png");
    bubble->setScale(0.9f);
    bubble->add(Sprite::create(picture), {.at = bubble->size().center()});
    return bubble;
}

int pages::drawGiftDiamonds() {
    // The draw gives 0 to 3, so a gift holds 2 to 5 diamonds.
    return kz::randomBelow(4) + 2;
}

// Passes to `done` the seconds to wait before going on: 0 when there is no video or the page is
// closed by hand, 2 when the page was still open as the video paid out.
void PayScene::levelWinGift(std::function<void(float)> done) {
    // The page can be closed while its video is on the way, so both may come to call this.
    const auto finish = [pending = std::make_shared<decltype(done)>(std::move(done))](float wait) {
        // The copies of this lambda share one function through the pointer. It is emptied before
        // the call, so a second call finds nothing to do.
        if (const auto callback = std::exchange(*pending, nullptr))
            callback(wait);
    };
    if (!ADManager::isAdReady(kLevelGiftVideo, "video"))
        return finish(0);

    Node* page = kz::openDimmedPage({.z = 999, .name = "levelWinLayer"});
    Layout* layout = page->add(Layout::createFullScreen("animation/LevelWin.csb"));
    // These two keep their pressed size while the finger moves, and let go of it only when the touch ends.
    constexpr kz::Press kPress{.scale = 0.98f, .sounds = false, .relaxesOnMove = false};
    kz::onRelease(layout, "Button_gb", kPress, [page, finish] {
        kzMusic::playTap();
        page->removeFromParent();
        finish(0);
    });
    // The prize is granted even if the page has gone. In that case the close button has already
    // called finish, so only an open page passes on the wait.
    const auto reward = [this, page = Weak(page), finish] {
        if (page) {
            page->removeFromParent();
            finish(kSecondsToAdmirePrize);
        }
        getLevelWinReward();
    };
    Button* claim = kz::onRelease(layout, "Button_lq", kPress, [reward] { Logic::openVideo(kLevelGiftVideo, reward); });
    chooseVideoCaption(claim, "btn_mflq_1", "btn_mflq_2");
    pulse(claim, 0.98f, 1);
}

void PayScene::getLevelWinReward() {
    // The weights add up to 100 to match the draw, and must still do so after a change. The index
    // counts from 0 and the types from 1: a draw of 70 lies beyond the first three shares (66) but
    // within the fourth (below 78), so it gives type 4.
    const int type = static_cast<int>(indexByWeight(kLevelGiftChances, kz::randomBelow(100))) + 1;
    const int amount = type == kRewardDiamonds ? kLevelGiftDiamonds : 1;
    // Diamonds are kept as stock 0 and not under their reward type, so the type is translated
    // first.
    gameData().stockOf(type == kRewardDiamonds ? 0 : type) += amount;
    getReward(type, amount);
}

void PayScene::prefFreeDiamond() {
    pages::closePausePage();
    // The flag is left set here, because openGiftBox still needs it for its layout and for the
    // banner it closes.
    if (gameData().restartBanner)
        openBannerAt(kRestartBanner, 0.4);
    openGiftBox([this] { cubeGift(); });
}

void PayScene::cubeGift() {
    const GiftPage gift = makeGiftPage();
    const int amount = drawGiftDiamonds();
    // The diamonds are added before the page appears, and both buttons save them, so cancelling
    // does not turn the gift down.
    gameData().diamondNum += amount;
    gift.layout->find("reward")->add(makePrizeBubble("animation/Shop/1.png"), 1);
    announceGift(gift.layout->find("xx_line2_2"), amount);
    for (const char* button : {"Button_Cancel", "Button_Lingqu"}) {
        onTap(gift.layout, button, [layer = gift.layer] {
            closeGiftPage(layer);
            gameData().dataSave();
        });
    }
    runningScene()->add(gift.layer, {.z = kz::kPageZ, .tag = kz::kPageTag});
}
