/*
 * Checks how a promotion list is read from XML, and then how the manager picks between the
 * packaged, saved and downloaded lists. Each test document carries one icon as its mark, so the
 * icon of the first ad tells which list is in use. Downloads and reports go to a loopback server,
 * and a download's outcome is read from the last call that Java received. The show count and its
 * day outlive a list in the preferences, so tests that depend on them set them first.
 */
#include "sdk/core/Preferences.h"
#include "sdk/core/Time.h"
#include "sdk/core/jni/StaticMethod.h"
#include "sdk/xyx/XYXManager.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Phone.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace zuviru {
namespace {

using testing::ElementsAre;
namespace java = support::java;

constexpr const char* kXyxNative = "com/zuviru/xyx/XYXNative";
constexpr const char* kSavedFile = "XYX/XYXConfig.xml";

XYXConfig listOf(const std::string& sections) {
    XYXConfig list;
    EXPECT_TRUE(list.parseText("<root>" + sections + "</root>"));
    return list;
}

std::string documentFor(const std::string& icon) {
    return "<root><adlist><ad icon='" + icon + "'/></adlist></root>";
}

// Only the first adlist counts, and in it only the ad elements; the one without attributes is left
// out, which leaves two. Of the repeated adShow the last one wins. White space is kept, so the
// game list is cut at the comma alone.
TEST(PromotionList, ReadsEverySection) {
    const XYXConfig list = listOf(R"(
        <adlist>
            <ad icon="i" image="m" linkUrl="l&amp;" open="url" param="p" other="x"/> <ad/> <game icon="no"/> <ad name="n"/>
        </adlist>
        <adlist><ad icon="second section"/></adlist>
        <videolist><game icon="v"/></videolist>
        <adpositions><a name="menu"/><b name=""/><c/></adpositions>
        <gamelist>1, 2</gamelist>
        <extraparam><adShow>old</adShow><adShow> new</adShow><adClick>click</adClick></extraparam>)");

    ASSERT_EQ(list.adList.size(), 2u);
    const XYXItem& item = *list.adList[0];
    EXPECT_THAT((std::vector{item.getIcon(), item.getImage(), item.getLinkUrl(), item.getOpen(), item.getParam(),
                             item.getValue("other")}),
                ElementsAre("i", "m", "l&", "url", "p", ""));
    EXPECT_EQ(list.videoList.at(0)->getIcon(), "v");
    EXPECT_TRUE(list.isAdPosition("menu"));
    EXPECT_FALSE(list.isAdPosition(""));
    EXPECT_THAT(list.gameList, ElementsAre("1", " 2"));
    EXPECT_EQ(list.getAdShowUrl(), " new");
    EXPECT_EQ(list.getAdClickUrl(), "click");
}

// plist and atlas together give 1, and atlas goes before a video icon; an empty plist counts as
// none. The ending .mp4 needs a name before it and has to be in lower case.
TEST(PromotionList, AnItemsKindFollowsFromItsAttributes) {
    const std::pair<std::string, int> cases[] = {{"plist='p' atlas='a'", 1},
                                                 {"atlas='a' icon='a.mp4'", 2},
                                                 {"plist='' icon='a.mp4'", 3},
                                                 {"icon='.mp4'", 0},
                                                 {"icon='a.MP4'", 0}};
    for (const auto& [attributes, type] : cases) {
        EXPECT_EQ(listOf("<adlist><ad " + attributes + "/></adlist>").adList.at(0)->getType(), type) << attributes;
    }
}

// A failed parse still keeps the text it read. After a success, parse returns true without taking
// in list.xml, which still holds "plain" and would fail.
TEST(PromotionList, LoadsOnlyAListAndOnlyOnce) {
    XYXConfig list;
    for (const char* text : {"", "<root>", "<other/>", "plain"}) {
        support::writeDataFile("list.xml", text);
        EXPECT_FALSE(list.parse("list.xml"));
        EXPECT_EQ(list.getXml(), text);
    }
    EXPECT_TRUE(list.parseText("<root/>"));
    EXPECT_TRUE(list.parse("list.xml"));
    EXPECT_EQ(list.getXml(), "<root/>");
}

TEST(PromotionList, TheDailyLimitCountsOnlyWhatItAllows) {
    // An empty or negative limit allows every show and counts none. Text that is no number acts as
    // 0, and " 2x" as 2. With limit 3, five tries give three shows and a count of 3, so refusals
    // are not counted.
    const struct {
        std::string limit;
        int allowed, counted;
    } cases[] = {{"", 5, 0}, {"-1", 5, 0}, {"0", 0, 0}, {"many", 0, 0}, {"3", 3, 3}, {" 2x", 2, 2}};
    for (const auto& [limit, allowed, counted] : cases) {
        Preferences::getInstance()->setValue("XYX_ShowTimes", 0);
        Preferences::getInstance()->save();
        const XYXConfig list = listOf("<extraparam><showTimes>" + limit + "</showTimes></extraparam>");
        int shown = 0;
        for (int icon = 0; icon < 5; ++icon) {
            shown += list.canShow() ? 1 : 0;
        }
        EXPECT_EQ(shown, allowed) << limit;
        // A separate Preferences object reads the file, so this checks what was saved and not just
        // what is in memory.
        EXPECT_EQ(Preferences("ZuviruPrefs.xml").getValue("XYX_ShowTimes", -1), counted) << limit;
    }
}

class Promotion : public testing::Test {
protected:
    void SetUp() override {
        support::startPhone();
        support::becomeMainThread();
        support::writeAsset("XYXConfig.xml", documentFor("packaged"));
        support::writeAsset("ConfigZuviru.xml", "<root><SupportGames>1,2</SupportGames></root>");
    }

    static XYXManager* manager() { return XYXManager::getInstance(); }
    static std::string iconInForce() { return manager()->getConfig()->adList.at(0)->getIcon(); }

    /// What Java hears of a download that gets this reply.
    std::string download(const support::Reply& reply) {
        server.on("/list", reply);
        manager()->downloadRemoteConfig((server.origin() + "/list").c_str());
        support::settle();
        return java::calls("CoreNative").back();
    }

    support::LoopbackServer server;
};

// The stored day is past, so the 3 shows are set back to 0. The saved text is not a list, so the
// packaged one is used.
TEST_F(Promotion, ANewDayStartsANewCountAndABrokenSavedListIsDeleted) {
    support::writeDataFile("ZuviruPrefs.xml",
                           "<root><XYX_PrevDay>20200101</XYX_PrevDay><XYX_ShowTimes>3</XYX_ShowTimes></root>");
    support::writeDataFile(kSavedFile, "<html>");
    EXPECT_EQ(manager()->getConfig(), nullptr);
    jni::callStatic(kXyxNative, "init");

    const Preferences saved("ZuviruPrefs.xml");
    EXPECT_EQ(saved.getValue("XYX_ShowTimes", -1), 0);
    EXPECT_EQ(saved.getValue<std::string>("XYX_PrevDay", ""), todayString());
    EXPECT_EQ(iconInForce(), "packaged");
    EXPECT_EQ(support::readDataFile(kSavedFile), "");
}

// No init is called here: the request for the text itself starts the manager. The stored day is
// today, so the count of 3 survives.
TEST_F(Promotion, JavaThreadsStartItOnceAndSeeTheWholeSavedList) {
    Preferences::getInstance()->setValue("XYX_PrevDay", todayString());
    Preferences::getInstance()->setValue("XYX_ShowTimes", 3);
    support::writeDataFile(kSavedFile, documentFor("saved"));
    support::onThreads(4, [](int) {
        EXPECT_EQ(jni::callStatic<std::string>(kXyxNative, "nativeGetConfigString"), documentFor("saved"));
    });
    EXPECT_EQ(Preferences::getInstance()->getValue("XYX_ShowTimes", -1), 3);
}

// getXml() keeps the text of a failed parse, so the bridge has to withhold it.
TEST_F(Promotion, JavaGetsNoTextOfAListThatDidNotLoad) {
    support::writeAsset("XYXConfig.xml", "<broken");
    EXPECT_EQ(jni::callStatic<std::string>(kXyxNative, "nativeGetConfigString"), "");
}

// Both downloads report success, but the second list goes to the file only and leaves the icons in
// use unchanged. The game list in the request comes from ConfigZuviru.xml.
TEST_F(Promotion, TheFirstDownloadComesIntoForceAndLaterOnesWaitInTheFile) {
    EXPECT_EQ(download({.body = documentFor("first")}), "CoreNative.cfgLoaded(2, 0)");
    EXPECT_EQ(download({.body = documentFor("second")}), "CoreNative.cfgLoaded(2, 0)");
    EXPECT_EQ(iconInForce(), "first");
    EXPECT_EQ(support::readDataFile(kSavedFile), documentFor("second"));
    EXPECT_EQ(server.requests().at(0).decodedValue(),
              "pid=PRJID&lsn=LSN&imsi=IMSI&cha_id=CHANNEL&imei=IMEI&appid=APPID&gamelist=1,2");
}

// The second number is 4 for a 404, even with a valid list as its body, and for an empty address.
// It is 5 when a reply arrives but holds no list.
TEST_F(Promotion, AFailedDownloadKeepsTheSavedList) {
    support::writeDataFile(kSavedFile, documentFor("saved"));
    EXPECT_EQ(download({.status = 404, .body = documentFor("lost")}), "CoreNative.cfgLoaded(2, 4)");
    EXPECT_EQ(download({.body = ""}), "CoreNative.cfgLoaded(2, 5)");
    EXPECT_EQ(download({.body = "<html>Log in to the Wi-Fi</html>"}), "CoreNative.cfgLoaded(2, 5)");
    manager()->downloadRemoteConfig("");
    support::settle();
    EXPECT_EQ(java::calls("CoreNative").back(), "CoreNative.cfgLoaded(2, 4)");
    EXPECT_EQ(iconInForce(), "saved");
    EXPECT_EQ(support::readDataFile(kSavedFile), documentFor("saved"));
}

// The reported name lies between the last slash and the last dot, in lower case. Without a slash,
// or without a dot after it, the name is empty; a dot in the host does not count. An empty address
// sends nothing, so there is one request per case.
TEST_F(Promotion, AReportNamesTheIconByItsFile) {
    const std::pair<const char*, std::string> cases[] = {
        {"http://a.test/b/Game_7.v2.PNG", "game_7.v2"}, {"bare.png", ""}, {"http://a.test/none", ""}, {"a/none", ""}};
    for (const auto& [name, reported] : cases) {
        jni::callStatic(kXyxNative, "exposure", server.origin() + "/show", name);
        jni::callStatic(kXyxNative, "exposure", "", name);
        support::settle();
        EXPECT_EQ(server.requests().back().query, "t=" + reported + "&k=PRJID");
    }
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

} // namespace
} // namespace zuviru
