/*
 * Prepares the engine at launch, and stops and restarts its frame loop as the game leaves and
 * comes back. The launch derives the banner's reserve and the scaling policy from the frame's
 * size, and ends with the first scene. That scene's delayed preload later adds to the reserve
 * stored here.
 */
#include "app/GameApplication.h"

#include "app/FirstScene.h"
#include "app/StartUp.h"
#include "app/Wiring.h"
#include "engine/platform/Files.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"
#include "sdk/core/SysConfig.h"

using namespace engine;

namespace {

constexpr float kFrameInterval = 1.0f / 60;
/// A narrower screen shows more of the scene; on a wider one the design is stretched.
constexpr float kNarrowestStretchedShape = 0.53f;
constexpr Size kBanner{320, 53};
constexpr int kTallerBannerExtra = 25;

/// The height, in design units, of a banner that is as wide as the screen.
int bannerReserve(Size frame) {
    // The first factor is the banner's height in frame pixels, 1080 / 320 * 53 = 178.9 on a frame
    // 1080 wide; the second turns pixels into design units.
    const float height = (frame.width / kBanner.width * kBanner.height) * (kz::kDesignSize.height / frame.height);
    const bool hasTallerBanner = zuviru::SysConfig::getInstance()->getChannel() == "xiaomi";
    return static_cast<int>(height) + (hasTallerBanner ? kTallerBannerExtra : 0);
}

ResolutionPolicy policyFor(Size frame) {
    // A frame of 1080 x 2340 gives 0.46 and keeps its width fixed; 1080 x 1920 gives 0.56 and is
    // stretched.
    const bool isNarrow = frame.width / frame.height < kNarrowestStretchedShape;
    return isNarrow ? ResolutionPolicy::FixedWidth : ResolutionPolicy::ExactFit;
}

} // namespace

bool GameApplication::onLaunch() {
    kz::LogText("get config 2");
    connectAppLinks();
    // The frame interval and the design resolution below need a stage that has its view.
    if (!stage().hasView())
        stage().setView(View("My Game"));
    // Has to be assigned before the preload runs, which only adds to it.
    gameData().bannerHeight = bannerReserve(frameSize());
    stage().setFrameInterval(kFrameInterval);
    stage().view().setDesignResolution(kz::kDesignSize, policyFor(frameSize()));
    kz::seedRandomWithTime();
    zuviru::ad::ADManager::setAwakenCallback(onAwakenAd);
    files::mountPackage("001.zpk");
    stage().replaceScene(FirstScene::createScene());
    return true;
}

void GameApplication::onBackground() {
    stage().stopFrameLoop();
}

void GameApplication::onForeground() {
    stage().startFrameLoop();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
