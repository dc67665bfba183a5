// The ways out of the game, which begin with the back key on the main menu.

#include "game/scenes/MainScene.h"

#include "game/pages/PageParts.h"
#include "game/toolkit/OffersHelper.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"

using namespace engine;
using zuviru::pay::PayManager;

namespace {

/// The name of the game hall's page, and the key of the switch that turns it on.
constexpr const char* kGameHall = "jinli";
constexpr float kExitDelay = 0.1f;

/// Shows the channel's own exit dialog, and says whether it has one.
bool openChannelExit() {
    // On false nothing has been opened, and the caller takes its own way out: onKeyReleased opens
    // ExitLayer, jinliBack calls exitGame.
    if (!PayManager::isExitGame())
        return false;
    // Registered before the dialog opens, so that its answer already finds exitGame in place.
    PayManager::setOnGameExit(exitGame);
    PayManager::openExitGame();
    return true;
}

} // namespace

void exitGame() {
    kzMusic::stopBackgroundMusic();
    zuviru::CoreManager::gameExit();
    stage().end();
}

// The back key has three answers, tried in this order: the game hall's page if its switch is on,
// the channel's own dialog, and last the page of ExitLayer. While a page is open the key gets none
// of them.
void MainScene::onKeyReleased(Key key) {
    kz::LogText("dddddd");
    kz::LogText(kzTTFLabel::getStringByKey(kGameHall));
    if (key != Key::Back || kz::isPageOpen())
        return;
    if (kzTTFLabel::isSwitchedOn(kGameHall)) {
        // jinliBack names its page kGameHall, so this lookup by the same name keeps a second press
        // from stacking another one.
        if (!runningScene()->child(kGameHall))
            jinliBack();
    } else if (!openChannelExit()) {
        ExitLayer();
    }
}

void MainScene::ExitLayer() {
    kz::LogText("exitGame");
    Logic::openAd("exit_game");
    Node* page = kz::openDimmedPage();
    Node* layout = pages::addCentered(page, "animation/ExitGame.csb");

    const kz::Press press{.scale = 0.95f, .sounds = false};
    const auto stay = [page] {
        Logic::closeAd(Logic::kPageAd);
        page->removeFromParent();
    };
    kz::onRelease(layout, "Button_exit", press, [this] {
        Logic::closeAd(Logic::kPageAd);
        kzMusic::stopBackgroundMusic();
        // The stage ends 0.1 seconds later, through an action on this layer, and not inside the
        // button's touch handler.
        run(after(kExitDelay, [] { stage().end(); }));
    });
    kz::onRelease(layout, "Button_continue", press, stay);
    kz::onRelease(layout, "cha", {.scale = 1, .sounds = false}, stay);
    Logic::openOriginAd(Logic::kPageAd, 550, 340, static_cast<int>(visibleCenter().x), 380);
}

void MainScene::jinliBack() {
    Node* page = kz::openDimmedPage({.z = 200, .tag = kNoTag, .name = kGameHall, .dimming = 120});
    Node* layout = pages::addCentered(page, "animation/jinliBack.csb");
    layout->setScale(4.0f / 3);

    const kz::Press press{.scale = 1.02f, .sounds = false};
    kz::onRelease(layout, "Button_1", press, OffersHelper::launchGNGameHall);
    kz::onRelease(layout, "Button_2", press, [] {
        if (!openChannelExit())
            exitGame();
    });
    kz::onRelease(layout, "Button_3", press, [page] { page->removeFromParent(); });
    // One of the two is hidden: with the privilege supported the player can open the hall but gets
    // no button that just closes the page, without it the reverse. Button_2, which leaves the
    // game, stays in both cases.
    pages::setShown(layout, OffersHelper::isSupportGamePrivilege() ? "Button_3" : "Button_1", false);
}
