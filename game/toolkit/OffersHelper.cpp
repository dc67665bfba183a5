/*
 * Forwards each request to a static method of one of three Java classes: the game hall, the offer
 * helper or the offers class. Commands are sent without looking at the outcome. Queries get an
 * optional answer and replace a missing one with a fixed default, so callers always receive a
 * plain value.
 */
#include "game/toolkit/OffersHelper.h"

#include "game/toolkit/DebugLog.h"
#include "game/toolkit/JavaClasses.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/jni/StaticMethod.h"

using zuviru::jni::callStatic;

void OffersHelper::launchGNGameHall() {
    kz::LogText("launchGNGameHall begin");
    callStatic(kz::kGameHallClass, "launchGNGameHall");
}

bool OffersHelper::isSupportGamePrivilege() {
    kz::LogText("isSupportGamePrivilege begin");
    const std::string package = zuviru::SysConfig::getInstance()->getPackageName();
    const bool supported = callStatic<bool>(kz::kGameHallClass, "isSupportGamePrivilege", package).value_or(true);
    kz::LogText("isjinliSupport?");
    return supported;
}

bool OffersHelper::isFullScreen() {
    // Without an answer the screen counts as having no notch, so a layout that relies on this
    // keeps its ordinary form.
    const bool notched = callStatic<bool>(kz::kOfferHelperClass, "isConcaveScene").value_or(false);
    kz::LogText(notched ? "isConcaveScene=true" : "isConcaveScene=false");
    return notched;
}

void OffersHelper::openDialogWeb(const std::string& url) {
    callStatic(kz::kOffersClass, "openDialogWeb", url);
}

void OffersHelper::openActivityDialog() {
    callStatic(kz::kOffersClass, "openActivityDialog");
}

void OffersHelper::openHeadlineDialog() {
    callStatic(kz::kOffersClass, "openHeadlineDialog");
}

void OffersHelper::openRankDialog() {
    callStatic(kz::kOffersClass, "openRankDialog");
}

void OffersHelper::openUserAgreement() {
    callStatic(kz::kOffersClass, "openUserAgreement");
}

void OffersHelper::postLevelData(int first, int second, int third, int fourth) {
    callStatic(kz::kOffersClass, "postLevelData", first, second, third, fourth);
}

// A missing answer gives 0, which callers can't tell from a real count of 0. The same holds for
// getAddupLoginDays.
int OffersHelper::getContiousLoginDays() {
    return callStatic<int>(kz::kOffersClass, "getContiousLoginDays").value_or(0);
}

int OffersHelper::getAddupLoginDays() {
    return callStatic<int>(kz::kOffersClass, "getAddupLoginDays").value_or(0);
}
