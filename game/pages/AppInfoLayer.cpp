/*
 * Shows a panel of app and device identifiers in the middle of the screen, with a button that
 * closes it. The text is put together once, when the layer is made, so an open panel doesn't
 * follow later changes.
 */
#include "game/pages/AppInfoLayer.h"

#include "game/toolkit/Toolkit.h"
#include "sdk/core/SysConfig.h"

using namespace engine;

namespace {

constexpr int kTag = 90210, kZ = 10000;
constexpr Size kPanelSize{400, 400};

// The last line appears only if the caller passed some text.
std::string describeApp(const std::string& extra) {
    zuviru::SysConfig& app = *zuviru::SysConfig::getInstance();
    return "package: " + app.getPackageName() + "\nprjid: " + app.getPrjId() + "\nmmChannelID: " + app.getMmId() +
           "\nimsi: " + app.getImsi() + "\nmacaddress: " + app.getMac() + "\nlsn: " + app.getLsn() +
           "\nappid: " + app.getAppId() + "\nappver: " + app.getAppVersion() +
           (extra.empty() ? "" : "\nextra: " + extra);
}

} // namespace

bool AppInfoLayer::init(const std::string& extra) {
    Node* panel =
        add(ColorLayer::create(kBlack.withAlpha(160), kPanelSize), {.at = visibleCenter() - kPanelSize.center()});
    const TextStyle style{.font = "Arial", .size = 20, .wrapWidth = kPanelSize.width, .fitWidth = kPanelSize.width};
    panel->add(Label::create(describeApp(extra), style), {.at = kPanelSize.center()});
    Menu* menu = panel->add(kzMenu::createWithFont("Close", [this](MenuItem* item) { _menuCloseCallback(item); }),
                            {.at = Vec2{}});
    // The menu sits at the panel's origin, so its only item can be placed in panel coordinates:
    // centred at x 200, 50 above the bottom.
    menu->children().front()->setPosition({kPanelSize.width / 2, 50});
    return true;
}

// The tag marks a panel that is already up. A second one is then not added, and the first stays.
void AppInfoLayer::show() {
    if (!runningScene()->childByTag(kTag))
        runningScene()->add(this, {.z = kZ, .tag = kTag});
}

void AppInfoLayer::_menuCloseCallback(Node* /*sender*/) {
    removeFromParent();
}
