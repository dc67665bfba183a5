/*
 * Builds the pause page and ties its buttons to the choices a screen passes in. Resume, restart
 * and close take the page away and then run the caller's action, while help and home leave that to
 * others. The sound switch is bound apart from these, so it skips `beforeAny`. The page is known
 * by its name, which closePausePage uses to find it in the running scene.
 */
#include "game/pages/PausePage.h"

#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kPausePageName = "pauselayer";
constexpr int kPauseZ = 10;
constexpr const char* kSoundOnButton = "Button_music1";
constexpr const char* kSoundOffButton = "Button_music2";

void showSoundSetting(const Node* layout) {
    pages::setShown(layout, kSoundOnButton, gameData().soundOn);
    pages::setShown(layout, kSoundOffButton, !gameData().soundOn);
}

/// Only two modes are played to music.
void playModeMusic() {
    if (gameData().gameMode == GameMode::Stars)
        kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
    else if (gameData().gameMode == GameMode::FillUp)
        kzMusic::playBackgroundMusic(kzMusic::kFillUpMusic);
}

// Two buttons share one place in the setting: the one showing the present state switches to the
// other. The flag changes between stopping and starting the music, so the start already meets the
// new setting.
void bindSoundSwitch(Node* layout) {
    const auto switchTo = [layout](bool on) {
        return [layout, on] {
            kzMusic::stopBackgroundMusic();
            gameData().soundOn = on;
            playModeMusic();
            showSoundSetting(layout);
            gameData().dataSave();
        };
    };
    kz::FW(layout, kSoundOnButton, switchTo(false));
    kz::FW(layout, kSoundOffButton, switchTo(true));
    showSoundSetting(layout);
}

void goHome() {
    kzMusic::stopAllEffects();
    kz::backToMain();
}

} // namespace

void openPausePage(const PauseChoices& choices) {
    Node* page = kz::openDimmedPage({.z = kPauseZ, .name = kPausePageName});
    Node* layout =
        pages::addCentered(page, pages::inLanguage("animation/PausePage_Z.csb", "animation/PausePage_Y.csb"));
    layout->setPosition(pages::screenPoint(0.5f, 0.55f));
    pages::popIn(layout);

    const auto bind = [&](const char* name, const std::function<void()>& action) {
        // The callbacks outlive this call, so they hold copies of the functions and not references
        // to `choices`. `beforeAny` is called unchecked and must not be set empty.
        kz::onRelease(layout, name, choices.press, [first = choices.beforeAny, action] {
            first();
            action();
        });
    };
    const auto closingThen = [page](const std::function<void()>& action) {
        return [page, action] {
            // The page goes first, so the action finds the scene without it.
            page->removeFromParent();
            action();
        };
    };
    bind("Button_jx", closingThen(choices.resume));
    bind("Button_cx", closingThen(choices.restart));
    bind("cha", closingThen(choices.close));
    bind("Button_help", [] { payScene().help(); });
    bind("Button_home", goHome);
    bindSoundSwitch(layout);
}

bool closePausePage() {
    if (!runningScene()->child(kPausePageName))
        return false;
    runningScene()->removeChild(kPausePageName);
    return true;
}
