/*
 * Shows the information pages, such as help, the version and the first tip. Each is laid on a
 * dimmed page of its own that its buttons remove, and they keep no state between them, so they can
 * open in any order. The help page also depends on the THREEMODEL switch and on the channel, and
 * closing the fill-up help starts the current manager.
 */
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/pieces/BaseManage.h"
#include "game/toolkit/JavaClasses.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/core/SysConfig.h"
#include "sdk/core/jni/StaticMethod.h"

using namespace engine;
using namespace pages;

namespace {

Layout* addGrowing(Node* page, const std::string& file) {
    Layout* layout = addCentered(page, file);
    // The layout is handed back still at scale 0 and reaches full size after 0.2 seconds; its
    // children can be looked up at once.
    layout->setScale(0);
    layout->run(scaleTo(0.2f, 1));
    return layout;
}

/// Stacks the rows of the modes that this edition has, with the props below them.
void arrangeHelp(const Layout* layout) {
    constexpr int kRows = 6, kFirstShownRow = 2, kRowHeight = 70;
    constexpr Vec2 kTopRow{310, 950};
    const bool isShort = kzTTFLabel::isSwitchedOn("THREEMODEL");
    for (int number = 1; number <= kRows; ++number) {
        Node* row = layout->child(kzTTFLabel::getNameByInt("mode_%d", number));
        // Row 1 is never shown. Row 6 is the last, so hiding it leaves no hole between the others.
        row->setVisible(number >= kFirstShownRow && !(isShort && number == kRows));
        // Row 2 takes the top place at 950, and each later row sits 70 lower: row 5 is at 950 - 3
        // * 70 = 740.
        row->setPosition(kTopRow - Vec2{0, kRowHeight * (number - kFirstShownRow)});
    }
    const int propsDrop = isShort ? 210 : 350;
    layout->child("prop")->setPosition(kTopRow - Vec2{0, propsDrop});
    layout->child("dikuang")->setSize({550, propsDrop + 480});
}

/// Two stores each ask for something of their own on the help page.
void addChannelExtras(Layout* layout) {
    // Both extras are made on every channel and then shown or hidden. They can share a place
    // because the channel cannot equal both names.
    const std::string channel = zuviru::SysConfig::getInstance()->getChannel();
    layout->add(kzTTFLabel::createWithString(kzTTFLabel::getStringByKey("email"), 20), {.at = Vec2{310, 190}})
        ->setVisible(channel == "vivo");
    const auto cancelAccount = [](MenuItem*) { zuviru::jni::callStatic(kz::kActivityClass, "openZhuXiao"); };
    layout->add(kzMenu::createWithImage2("btn_zx.png", cancelAccount, true), {.at = Vec2{320, 190}})
        ->setVisible(channel == "huawei");
}

} // namespace

void PayScene::help() {
    Node* page = kz::openDimmedPage();
    Layout* layout = addCentered(page, "animation/help_Z.csb");
    popIn(layout);
    layout->run(scaleTo(0.2f, 1));
    closeOnTap(page, "cha", "question_banner");
    arrangeHelp(layout);
    addChannelExtras(layout);
}

void PayScene::helpFillUp() {
    Node* page = kz::openDimmedPage();
    onTap(addGrowing(page, "animation/help_fillup.csb"), "cha", [page] {
        // The manager is looked up at the tap and not when the page opens, and there may be none,
        // in which case the page just closes.
        if (BaseManage* manager = BaseManage::current())
            manager->start();
        page->removeFromParent();
    });
}

void PayScene::aboutus() {
    constexpr std::string_view kPlaceForVersion = "%s";
    Node* page = kz::openDimmedPage();
    auto* version = addGrowing(page, "animation/aboutus.csb")->child<TextNode>("banben");
    std::string text = version->text();
    // The version goes in by plain replacement and not by formatting, so any other percent sign
    // stays as it is. A text without the mark is left alone.
    if (const std::size_t at = text.find(kPlaceForVersion); at != std::string::npos)
        version->setText(text.replace(at, kPlaceForVersion.size(), zuviru::SysConfig::getInstance()->getAppVersion()));
    closeOnTap(page, "cha");
}

void PayScene::starPage() {
    Node* page = kz::openDimmedPage();
    const Rect prompt =
        page->add(Sprite::create("animation/haopin/1.png"), {.at = screenPoint(0.5f, 0.6f)})->boundingBox();
    const auto close = [page](MenuItem*) {
        kzMusic::playTap();
        page->removeFromParent();
    };
    for (const auto& [picture, side] :
         {std::pair{"animation/haopin/3.png", 0.25f}, {"animation/haopin/2.png", -0.25f}}) {
        // The pictures stand a quarter of the prompt's width to each side of its middle: for a
        // prompt 400 wide, 100 to the right and 100 to the left. Both do the same thing, which is
        // to close the page.
        const Vec2 place{prompt.center().x + side * prompt.size.width, prompt.bottom() - 45};
        page->add(kzMenu::createWithImage2(picture, close, false), {.at = place})->setAnchor({0, 0});
    }
}

void PayScene::firstTip() {
    Node* page = kz::openDimmedPage({.z = 999});
    Layout* layout = addCentered(page, "animation/firstTip_tg.csb");
    for (const char* button : {"Button_1", "Button_2"})
        kz::onRelease(layout, button, {.sounds = false}, [page] { page->removeFromParent(); });
}
