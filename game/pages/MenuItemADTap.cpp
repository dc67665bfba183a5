// What the icon does under the finger.

#include "engine/Engine.h"
#include "game/pages/MenuItemAD.h"
#include "game/pages/PlaqueLayer.h"
#include "sdk/core/CoreManager.h"
#include "sdk/core/PayManager.h"
#include "sdk/social/SocialManager.h"
#include "sdk/xyx/XYXItem.h"

using namespace engine;

namespace {

constexpr int kZoomTag = 1;
constexpr float kZoomSeconds = 0.1f, kZoom = 1.2f;

} // namespace

// A second press can land while the icon is still moving. The scale read then would be a halfway
// value, so the one stored earlier is kept: an icon at 0.5 grows to 0.6, and a press at 0.55 on
// the way back still aims for 0.6.
void MenuItemAD::selected() {
    if (!isEnabled())
        return;
    MenuItem::selected();
    if (isRunningAction(kZoomTag))
        stopAction(kZoomTag);
    else
        mZoomScale = scaleX();
    run(scaleTo(kZoomSeconds, mZoomScale * kZoom), kZoomTag);
}

void MenuItemAD::unselected() {
    if (!isEnabled())
        return;
    MenuItem::unselected();
    stopAction(kZoomTag);
    run(scaleTo(kZoomSeconds, mZoomScale), kZoomTag);
}

// An action that is none of the five names tries the picture first and falls back to the link when
// no picture is set.
void MenuItemAD::menuItemClick(MenuItem* /*sender*/) {
    if (!mEntry)
        return;
    const std::string action = mEntry->getOpen();
    if (action == "image")
        openImage();
    else if (action == "miniProgram")
        openMiniProgram();
    else if (action == "market")
        openMarket();
    else if (action == "download")
        openDownload();
    else if (action == "url" || !openImage())
        openUrl();
    // The picture serves one tap; until loadImageFile sets another, openImage returns false.
    // `Tapped` is reported even if nothing could be opened.
    mImagePath.clear();
    report(MenuItemAdEvent::Tapped);
}

bool MenuItemAD::openImage() {
    if (!mEntry || mImagePath.empty())
        return false;
    PlaqueLayer* popUp = runningScene()->add(PlaqueLayer::create(), 1);
    popUp->setImage(mImagePath);
    popUp->setUrl(mEntry->getLinkUrl());
    return true;
}

// The checks run from left to right, so `open` can rely on an entry and a link that is not empty.
// That is why openMiniProgram uses mEntry unchecked.
bool MenuItemAD::withLink(const std::function<bool(const std::string&)>& open) const {
    return mEntry && !mEntry->getLinkUrl().empty() && open(mEntry->getLinkUrl());
}

bool MenuItemAD::openUrl() {
    return withLink([](const std::string& link) {
        zuviru::CoreManager::openInnerUrl(link);
        return true;
    });
}

bool MenuItemAD::openMiniProgram() {
    using namespace zuviru::social;
    return withLink([this](const std::string& link) {
        if (!SocialManager::isSupportSocialAgent(SocialType::WeChat)) {
            zuviru::showToast("WeChat is not installed~");
            return false;
        }
        SocialManager::launchMiniProgram(SocialType::WeChat, link, mEntry->getParam());
        return true;
    });
}

bool MenuItemAD::openMarket() {
    // Here the result is openMarket's own, whereas openUrl and openDownload return true once the
    // link is handed over.
    return withLink(zuviru::pay::PayManager::openMarket);
}

bool MenuItemAD::openDownload() {
    return withLink([](const std::string& link) {
        zuviru::CoreManager::downloadApp(link);
        return true;
    });
}
