/*
 * Tests the row of promotion icons and the pop-up with a larger picture. A list is parsed from a
 * file or from XML text, MenuADLayer builds the row from it, and the icons fill in as their
 * pictures, posters and videos arrive from a local server. The server can hold back its replies,
 * so a test can look at an icon before its download is in, or change the icon in the meantime. The
 * list has to be parsed before the row is created, since a list without entries gives no row.
 */
#include "engine/graphics/Video.h"
#include "engine/platform/Files.h"
#include "game/pages/MenuADLayer.h"
#include "game/pages/PlaqueLayer.h"
#include "sdk/xyx/XYXConfig.h"
#include "tests/game/pages/PagesTest.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr const char* kPicture = "promotion/gift.png";

class Promotion : public PagesTest {
protected:
    /// Shows a row of the entries, and gives its icons.
    std::vector<MenuItemAD*> showRow(const std::string& entries, const std::string& parameters = {}) {
        EXPECT_TRUE(mList.parseText("<root><adlist>" + entries + "</adlist><extraparam>" + parameters +
                                    "</extraparam></root>"));
        runningScene()->add(MenuADLayer::create(&mList));
        advance(0.1f);
        return shown<MenuItemAD>();
    }

    std::string serve(const std::string& path, std::string bytes) {
        mServer.on(path, support::Reply{.body = std::move(bytes)});
        return mServer.origin() + path;
    }

    static std::string entry(const std::string& icon, const std::string& more = {}) {
        return "<ad icon='" + icon + "' " + more + "/>";
    }

    // An empty result has two meanings: the sprite is still hidden, or it is visible without a
    // picture. Tests that must tell them apart also check isVisible.
    static std::string pictureOf(const MenuItemAD* icon) {
        const auto* sprite = static_cast<Sprite*>(icon->normalImage());
        return sprite->isVisible() ? sprite->picture() : "";
    }

    static std::string redVideo() {
        EXPECT_EQ(std::system("ffmpeg -nostdin -v error -f lavfi -i color=red:32x32:d=0.2 -c:v mpeg4 red.mp4"), 0);
        return support::readDataFile("red.mp4");
    }

    support::LoopbackServer mServer;
    zuviru::XYXConfig mList;
};

TEST_F(Promotion, FourDistinctIconsSpreadAcrossTheRowAndATappedOneIsReplaced) {
    ASSERT_TRUE(mList.parse("promotion/sample.xml"));
    runningScene()->add(MenuADLayer::create(&mList));
    advance(0.1f);
    const auto icons = shown<MenuItemAD>();
    std::set<const zuviru::XYXItem*> entries;
    // The icons stand 148 apart: 98, 246, 394 and 542. The exchange hands out the current x and
    // moves it on for the next icon.
    for (float x = 98; const MenuItemAD* icon : icons) {
        EXPECT_EQ(icon->position(), Vec2(std::exchange(x, x + 148), 100));
        EXPECT_NE(pictureOf(icon), "");
        entries.insert(icon->entry());
    }
    // Four entries in a set means that no two icons share one. Stopping here on failure also
    // protects the use of icons[0] below.
    ASSERT_EQ(entries.size(), 4u);

    tap(icons[0]);
    EXPECT_EQ(shown<PlaqueLayer>().size(), 1u);
    advance(0.6f);
    // The icon object stays in its place and only its entry changes, to one that none of the four
    // icons showed before.
    EXPECT_FALSE(entries.contains(icons[0]->entry()));
}

TEST_F(Promotion, AListWithoutEntriesMakesNoRow) {
    EXPECT_FALSE(MenuADLayer::create(nullptr));
    // Here the list has not been parsed at all; below it has been parsed but holds no entries.
    EXPECT_FALSE(MenuADLayer::create(&mList));
    ASSERT_TRUE(mList.parseText("<root/>"));
    EXPECT_FALSE(MenuADLayer::create(&mList));
}

TEST_F(Promotion, AnIconShowsAndReportsOnceItsDownloadsAreIn) {
    const std::string poster = serve("/a/poster.png", *files::read("promotion/gift-poster.png"));
    // Held before the row is built, or the poster could arrive before the check that the icon is
    // still hidden.
    mServer.holdReplies();
    const auto icons =
        showRow(entry(kPicture, "image='" + poster + "'"), "<adShow>" + serve("/shown", "") + "</adShow>");
    // The icon's own picture is packaged with the game, yet it stays hidden until the poster has
    // come.
    EXPECT_EQ(pictureOf(icons.at(0)), "");
    mServer.releaseReplies();
    ASSERT_TRUE(waitFor([&] { return mServer.requests().size() == 2; }));
    // The request at index 0 is for the poster, so the report goes out second.
    EXPECT_EQ(mServer.requests()[1].path, "/shown");
    EXPECT_EQ(pictureOf(icons[0]), kPicture);

    tap(icons[0]);
    // The download is stored in the ad folder under the last part of its path: /a/poster.png
    // becomes ad/poster.png.
    EXPECT_TRUE(findPicture(support::dataFolder() + "ad/poster.png"));
}

TEST_F(Promotion, WhatAnotherThreadDownloadsIsDroppedForAnIconThatHasMovedOn) {
    const std::string bytes = *files::read(kPicture);
    mServer.holdReplies();
    const auto icons =
        showRow(entry(serve("/1.png", bytes)) + entry(serve("/2.png", bytes)) + entry(serve("/3.png", bytes)));
    icons.at(0)->removeFromParent();
    // While the replies are held, the first icon leaves the row and the second takes over the
    // third entry. The downloads for 1.png and 2.png then have nobody waiting for them.
    icons.at(1)->loadXYXItem(mList.adList[2].get());
    step();
    mServer.releaseReplies();
    ASSERT_TRUE(
        waitFor([&] { return pictureOf(icons[1]).ends_with("3.png") && pictureOf(icons[2]).ends_with("3.png"); }));
    // The unwanted downloads must not be written to disk either.
    EXPECT_FALSE(std::filesystem::exists("ad/1.png") || std::filesystem::exists("ad/2.png"));
}

TEST_F(Promotion, AListCannotNameFilesOutsideTheGame) {
    // The file exists and is a real picture, so an icon that stays empty has refused the path
    // rather than failed to find or read it.
    support::writeDataFile("private.png", *files::read(kPicture));
    const auto icons = showRow(entry(support::dataFolder() + "private.png") + entry("ad/../private.png") +
                               entry(mServer.origin() + "/a/..") + entry(mServer.origin() + "/a/"));
    ASSERT_EQ(icons.size(), 4u);
    for (MenuItemAD* icon : icons) {
        EXPECT_EQ(pictureOf(icon), "");
        // A visible sprite without a picture has finished loading; a hidden one would still be
        // waiting.
        EXPECT_TRUE(icon->normalImage()->isVisible()) << "it waits for no download";
    }
}

TEST_F(Promotion, BrokenDownloadsLeaveTheirIconsEmpty) {
    collectBadResources([this] {
        const auto icons = showRow(entry(serve("/a.png", "junk")) + entry(serve("/b.mp4", "junk")) +
                                   entry(kPicture, "plist='" + serve("/c.plist", "<junk") + "'"));
        ASSERT_EQ(icons.size(), 3u);
        for (const MenuItemAD* icon : icons) {
            // Becoming visible marks the end of the attempt, so the empty picture checked next is
            // the final result.
            ASSERT_TRUE(waitFor([icon] { return icon->normalImage()->isVisible(); }));
            EXPECT_EQ(pictureOf(icon), "");
        }
    });
}

TEST_F(Promotion, AVideoIconPlaysInALoop) {
    const auto icons = showRow(entry(serve("/red.mp4", redVideo()), "image='" + serve("/poster.png", "") + "'"));
    // The clip lasts 0.2 seconds, which is 5 frames at the 25 a second that the colour source uses
    // by default. Three passes are 15 frames, so more than 18 can only come from looping.
    constexpr int kThreeTimesThrough = 18;
    ASSERT_TRUE(waitFor([&] {
        step();
        return !shown<Video>().empty() && shown<Video>()[0]->frameCount() > kThreeTimesThrough;
    }));
    EXPECT_EQ(shown<Video>().size(), 1u);
    const Color color = colorAt(middleOf(icons.at(0)));
    // The video codec is lossy, so the red may be slightly off.
    EXPECT_TRUE(color.r > 240 && color.g < 16 && color.b < 16);
}

TEST_F(Promotion, ThePopUpFitsItsPictureAndClosesAtItsCornerOrTheBackKey) {
    const auto open = [] {
        PlaqueLayer* popUp = runningScene()->add(PlaqueLayer::create());
        popUp->setImage("animation/Fail/jiesuan.png");
        // A weak reference turns false once the pop-up is destroyed, and does not itself keep it
        // alive.
        return Weak(popUp);
    };
    const auto first = open();
    const Rect picture = findPicture("animation/Fail/jiesuan.png")->boundingBox();
    EXPECT_FLOAT_EQ(picture.size.width, 640);
    tap(picture.center());
    tap(Vec2{10, 10});
    EXPECT_TRUE(first);
    // Closing works near the right edge, 100 below the top of the picture; the taps on its middle
    // and outside it changed nothing.
    tap(Vec2{picture.right() - 10, picture.top() - 100});
    EXPECT_FALSE(first);

    const auto second = open();
    pressBack();
    EXPECT_FALSE(second);
}

} // namespace
