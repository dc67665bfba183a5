#include "game/data/GCUserDefault.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/OffersHelper.h"
#include "sdk/core/Settings.h"
#include "tests/support/Phone.h"
#include "tests/support/game/GameTest.h"

namespace {

namespace java = support::java;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The size of 1080 by 1920 matters to the page ad, whose place is handed over in pixels of this
// screen.
class Facade : public support::GameTest {
protected:
    Facade() : GameTest({1080, 1920}) {}

    // Forgetting the calls comes last, so that what boot itself sends to Java does not show up in
    // the lists the tests compare.
    void bootOnAPhone() {
        support::startPhone();
        boot();
        java::forgetCalls();
    }

    // The outcomes are gathered in one string, which shows their order as well as their number.
    // The step lets an outcome that is not reported within the call itself arrive.
    void openVideo(const std::string& position) {
        Logic::openVideo(
            position, [this] { mOutcomes += "won "; }, [this] { mOutcomes += "lost "; });
        step();
    }

    std::string mOutcomes;
};

// Four requests give three outcomes: the finished video wins, the one closed early loses, and an
// unknown position loses as well. The last request brings no callbacks, and its failure has to
// pass without one. The music must have survived all of it.
TEST_F(Facade, AVideoPausesTheMusicAndEndsInOneOfTwoCalls) {
    boot();
    kzMusic::playBackgroundMusic(kzMusic::kMenuMusic);
    openVideo("home_mfzs");
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(PayScene::canPlayAd());
    ads.finishVideo();

    openVideo("home_mfzs");
    ads.closeVideoEarly();
    openVideo("no such position");
    Logic::openVideo("no such position", {});
    step();
    EXPECT_EQ(mOutcomes, "won lost lost ");
    EXPECT_EQ(music(), kzMusic::kMenuMusic);
    EXPECT_TRUE(PayScene::canPlayAd());
}

// With a first level of 3 and an interval of 2, ads are due at 3, 5 and 7, so 7 is due and 8 is
// not. Level 1 lies a whole interval before the first and still gets none. An interval of 0 or
// less makes even level 2 due, so it must never be used as a divisor.
TEST(LevelAds, AreSpacedFromTheirFirstLevel) {
    for (const auto& [level, interval, due] :
         {std::tuple{7, 2, true}, {8, 2, false}, {1, 2, false}, {2, 0, true}, {2, -1, true}})
        EXPECT_EQ(kz::isAdLevel(level, 3, interval), due) << level << " every " << interval;
}

// Of the four scores only 500 and 501 are uploaded: the second 500 merely equals the best, and 20
// is below it. Each game has its own list, 103 and 102.
TEST_F(Facade, OnlyABetterScoreIsKeptAndUploaded) {
    boot();
    std::vector<std::pair<int, int>> uploads;
    appLinks().submitScore = [&](int score, int list) { uploads.emplace_back(score, list); };
    for (const int score : {500, 500, 20, 501})
        Logic::setTetrisHighScore(score);
    Logic::setOnezeroHightScore(70);
    EXPECT_THAT(uploads, ElementsAre(Pair(500, 103), Pair(501, 103), Pair(70, 102)));

    // A second store, freshly read, shows that the scores were written out and not just kept in
    // memory.
    GCUserDefault stored;
    stored.init();
    EXPECT_EQ(stored.getIntegerForKey("tetris_hightscore", 0), 501);
    EXPECT_EQ(stored.getIntegerForKey("1010_hightscore", 0), 70);
}

// The channel has to be set before boot. The refusal is only a starting value, and an acceptance
// replaces it.
TEST_F(Facade, SomeChannelsStartWithTheAgreementRefused) {
    zuviru::Settings::set(zuviru::Setting::Channel, "oppo");
    boot();
    EXPECT_FALSE(Logic::getXyValue());
    Logic::setXyValue(true);
    EXPECT_TRUE(Logic::getXyValue());
}

// Both positions are opened and closed, but only load_msg leads to calls. Its four numbers arrive
// converted to the fixture's screen, not as the 550, 250, 320 and 340 passed in.
TEST_F(Facade, OnlyThePageAdGoesToTheActivityAndInPixels) {
    bootOnAPhone();
    for (const char* position : {"load_msg", "mini_video"}) {
        Logic::openOriginAd(position, 550, 250, 320, 340);
        Logic::closeAd(position);
    }
    EXPECT_THAT(java::calls("AppActivity"),
                ElementsAre("AppActivity.openOriginAd(894, 388, 92, 1150)", "AppActivity.closeAd()"));
}

// Only the login days are given an answer; the two yes-or-no questions without one come back
// false. The privilege is asked of the game hall's class, not of OffersCall.
TEST_F(Facade, TheOffersReachJavaUnchanged) {
    bootOnAPhone();
    java::answer("OffersCall.getAddupLoginDays", "9");
    OffersHelper::openDialogWeb("http://example.test/a");
    OffersHelper::postLevelData(1, 2, 3, 4);
    EXPECT_EQ(OffersHelper::getAddupLoginDays(), 9);
    EXPECT_FALSE(OffersHelper::isSupportGamePrivilege());
    EXPECT_FALSE(Logic::getVideoLogo());
    EXPECT_THAT(java::calls("OffersCall"),
                ElementsAre("OffersCall.openDialogWeb(http://example.test/a)", "OffersCall.postLevelData(1, 2, 3, 4)",
                            "OffersCall.getAddupLoginDays()"));
    EXPECT_THAT(java::calls("GNGameHallSDK"), ElementsAre("GNGameHallSDK.isSupportGamePrivilege(PACKAGENAME)"));
}

// The video logo and the privilege are true when their classes are absent, although both are false
// in the test above, where Java is there but has no answer for them. Code that changes these
// fallbacks must keep the two cases apart.
TEST_F(Facade, WithoutItsJavaClassesTheDefaultsHold) {
    support::startJvm(support::JavaSide::Missing);
    boot();
    EXPECT_TRUE(Logic::getVideoLogo());
    EXPECT_TRUE(OffersHelper::isSupportGamePrivilege());
    EXPECT_FALSE(OffersHelper::isFullScreen());
    EXPECT_EQ(OffersHelper::getContiousLoginDays(), 0);
}

// The texts are names that the statistics already use, so they must stay even where they look odd.
// The mode is set first because the level events take their prefix from it: Hexagon gives
// angle_12.
TEST_F(Facade, StatisticsGoOutUnderTheirFixedTexts) {
    bootOnAPhone();
    gameData().gameMode = GameMode::Hexagon;
    for (const kz::Click id :
         {kz::Click::Wheel, kz::Click::SkipTutorial, kz::Click::EnterOneZero, kz::Click::StarsScreen})
        kz::clickUMCount(id);
    kz::xialuoUMCount(kz::WellClick::FailClose);
    kz::chessUMCount(33);
    kz::consumeUMCount(kz::Purchase::StarsMeteor);
    kz::levelUMCount(12, kz::LevelPhase::Started);
    kz::levelUMCount(12, kz::LevelPhase::Failed);
    kz::tgLevelUMCount(5, false);
    kz::starUMCount(kz::Rating::Refused);
    Logic::gameCount(8, true);

    // Cuts each call after its first dot, so TJManagerNative.event(x) becomes event(x); dots among
    // the arguments, as in 50.0, are untouched.
    std::vector<std::string> calls = java::calls("TJManagerNative");
    for (std::string& call : calls)
        call.erase(0, call.find('.') + 1);
    EXPECT_THAT(calls, ElementsAre("event(tap_mfcj, ButtonClick)", "event(jelly_guide_ignore, ButtonClick)",
                                   "event(ui_1010_hok, ButtonClick)", "event(ui_xingxing, ButtonClick)",
                                   "event(xialuo_faild_cha, ButtonClick)", "event(chess_peace_fanhui, ButtonClick)",
                                   "use(star_meteor, 1, 50.0)", "startLevel(angle_12)", "failLevel(angle_12, )",
                                   "event(TG_Level, {faild=5})", "event(comment, {click_id=refuse})",
                                   "event(GameWin, {level=8})"));
}

// An enum can hold a number that none of its names has, and such an id must be dropped without a
// call. In Levels mode even a valid phase sends nothing through levelUMCount().
TEST_F(Facade, AnIdOutsideItsTableSendsNothing) {
    bootOnAPhone();
    for (const int id : {0, -1, 42, 108, 110}) {
        kz::clickUMCount(kz::Click{id});
        kz::chessUMCount(id);
        kz::consumeUMCount(kz::Purchase{id});
        kz::starUMCount(kz::Rating{id});
        kz::levelUMCount(1, kz::LevelPhase{id});
    }
    gameData().gameMode = GameMode::Levels;
    kz::levelUMCount(1, kz::LevelPhase::Started);
    EXPECT_THAT(java::calls("TJManagerNative"), IsEmpty());
}

} // namespace
