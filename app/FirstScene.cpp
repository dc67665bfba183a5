/*
 * Shows a start page, with a logo over it when a switch is on, and sets two timers in init: one
 * for the preload, a later one for the hand-over to the main menu. The menu relies on what the
 * preload has set up, so the order of the two delays matters.
 */
#include "app/FirstScene.h"

#include "app/StartUp.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/CoreManager.h"

using namespace engine;

namespace {

/// Long enough for the start page to be drawn first.
constexpr float kPreloadDelay = 0.1f;
constexpr float kStartPageSeconds = 3;
constexpr float kLogoSeconds = 2;

} // namespace

Scene* FirstScene::createScene() {
    return kz::sceneOf(create());
}

bool FirstScene::init() {
    kz::LogText("FirstScene");
    add(Layout::createFullScreen("animation/FirstPage_Z_tg.csb"));
    const bool hasLogo = kzTTFLabel::isSwitchedOn("MMLOGE");
    if (hasLogo)
        showLogo();
    kz::LogText("preload end");
    run(after(kPreloadDelay, kz::preLoad));
    // With the logo the hand-over comes after 3 + 2 = 5 seconds, without it after 3, so the page
    // keeps its own three seconds once the logo has gone.
    run(after(kStartPageSeconds + (hasLogo ? kLogoSeconds : 0), handOver));
    return true;
}

void FirstScene::showLogo() {
    Sprite* logo = add(Sprite::create("logo/logo.png"), {.at = visibleCenter(), .z = 2});
    // Each axis has its own factor, so the logo is stretched where the screen's shape differs from
    // the design's.
    logo->setScale(visibleSize().width / kz::kDesignSize.width, visibleSize().height / kz::kDesignSize.height);
    logo->run(sequence(delay(kLogoSeconds), removeSelf()));
}

void FirstScene::handOver() {
    kz::LogText("load mainscene");
    Logic::closeAd("loading_banner");
    kz::backToMain();
    zuviru::CoreManager::openNotice();
}
