#pragma once

#include "sdk/ad/manager/ADManagerImpl.h"

namespace zuviru::ad {

/// The manager whose platform is the Java ad layer: each request is a static Java call, with the cache as JSON.
/// docs/ads.md describes that contract.
class ADManagerImplAndroid final : public ADManagerImpl {
public:
    /// Also finds the Java methods, starts the Java side, and applies the first configuration in the background.
    void init() override;
    void installPlugins() {}

    void loadAdOnPlatform(ADCache* cache) override;
    void openAdOnPlatform(ADCache* cache) override;
    void closeAdOnPlatform(ADCache* cache) override;
    void loadAndOpenOnPlatform(ADCache* cache) override;
    void discardAdOnPlatform(ADCache* cache) override;
    void checkAdOnPlatform(ADCache* cache) override;
    void biddingResult(ADCache* cache, bool win) override;
    void closeAllBanner() override {}
    void hideBanner() override;
    void showBanner() override;

    bool loadAdSourceOnPlatform(ADSource* source) override;
    ScreenSize getScreenSize() override;
    std::string getSupportAgents() override { return {}; }
    bool isBannerVisible() override;

    // Only the newer Java side, variant 1, has these.
    void openResult2Android(ADCache* cache, int result) override;
    void onLoadEnd(int sessionId, ADCache* cache) override;
    void onLoadEnd(int sessionId, const std::string& text) override;
    void onConfigResult(int code) override;
    void onConfigLoaded() override;
    void setMsgColor(int color) override;
    int getPauseTime(int cacheId) override;
};

} // namespace zuviru::ad
