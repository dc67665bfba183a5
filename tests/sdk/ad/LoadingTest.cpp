// The load models, the floor, bidding, time-outs and expiry.

#include "sdk/core/CoreManager.h"
#include "sdk/core/Preferences.h"
#include "tests/sdk/ad/AdLayer.h"

#include <climits>

namespace zuviru::ad {
namespace {

using Loading = AdLayer;

TEST_F(Loading, WorksDownTheWaterfallUntilThePreloadNumberIsReady) {
    start({.sids = {"300", "900", "100", "500", "700"}});
    EXPECT_THAT(newLoads(), ElementsAre("900", "700"));
    EXPECT_EQ(native<int>("loadAD", "spot"), kLoadRoundRunning);

    report("900", kStatusLoadFailed);
    EXPECT_THAT(newLoads(), ElementsAre("500"));
    report("500", kStatusReady);
    report("700", kStatusReady);
    EXPECT_THAT(newLoads(), IsEmpty());
    EXPECT_EQ(native<int>("loadAD", "spot"), kLoadNotAllowed);

    open();
    EXPECT_THAT(sent("openAd"), ElementsAre("700"));
    EXPECT_THAT(newLoads(), ElementsAre("900"));
}

TEST_F(Loading, LoadsTiersOfOneEcpmAndMovesOnOnlyWhenAWholeTierHasMissed) {
    start({.sids = {"900a", "900b", "700a", "700b", "500"}, .settings = "'loadmodel': 1"});
    EXPECT_THAT(newLoads(), UnorderedElementsAre("900a", "900b"));
    report("900a", kStatusLoadFailed);
    EXPECT_THAT(newLoads(), IsEmpty());
    time.advance(9s);
    EXPECT_THAT(newLoads(), UnorderedElementsAre("700a", "700b"));
}

TEST_F(Loading, ALaterRoundOfTiersLoadsOnlyWhatBeatsTheLoadedAd) {
    start({.sids = {"900", "700", "500"}, .settings = "'loadmodel': 2, 'mulnum': 3"});
    EXPECT_THAT(newLoads(), ElementsAre("900", "700", "500"));
    report("700", kStatusReady);
    report("900", kStatusLoadFailed);
    report("500", kStatusLoadFailed);

    native<int>("loadAD", "spot");
    EXPECT_THAT(newLoads(), ElementsAre("900"));
}

TEST_F(Loading, LoadsOneByOneUpToTheMaximum) {
    start({.sids = {"900", "700", "500"}, .settings = "'loadmodel': 3, 'loadmax': 2"});
    EXPECT_THAT(newLoads(), ElementsAre("900"));
    report("900", kStatusReady);
    EXPECT_THAT(newLoads(), ElementsAre("700"));
    report("700", kStatusReady);
    EXPECT_THAT(newLoads(), IsEmpty());
}

TEST_F(Loading, TheFloorLoadsBesideTheRoundAndShowsOnlyAsALastResort) {
    start({.sids = {"900", "500", "100"}, .settings = "'floor': 1"});
    EXPECT_THAT(newLoads(), ElementsAre("900", "100", "500"));
    report("100", kStatusReady);
    report("500", kStatusReady);
    report("900", kStatusLoadFailed);
    open();
    open();
    EXPECT_THAT(sent("openAd"), ElementsAre("500", "100"));
}

TEST_F(Loading, ARateStrategyChoosesByWeightWithOneStepTowardsTheFirst) {
    startLoaded({.strategy = "video_rate", .sids = {"1", "2bid", "3"}, .settings = "'rates': [1, 50, 3]"});
    const std::string first = sent("loadAd").front();
    EXPECT_THAT(sent("loadAd"), UnorderedElementsAre("1", "3"));
    int firstChosen = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        firstChosen += manager().getReadyCaches(manager().getADPosition("spot"))->sid() == first;
    }
    EXPECT_NEAR(firstChosen, 1000 * (std::stoi(first) + 1), 150);
}

TEST_F(Loading, SurvivesShortRatesAndHugeNumbers) {
    const std::string most = std::to_string(INT_MAX);
    start({.strategy = "video_rate",
           .sids = {"1", "2", "3", "4"},
           .settings = "'rates': [" + most + ", " + most + "], 'loadmodel': 2, 'mulnum': " + most +
                       ", 'atimeout': " + most + ", 'model': 'waterfall', 'ctimeout': " + most,
           .source = "Vorn"});
    EXPECT_THAT(newLoads(), UnorderedElementsAre("1", "2", "3", "4"));
    time.advance(10s);
    EXPECT_EQ(native<int>("loadAD", "spot"), kLoadRoundRunning);
    answerLoads();
    EXPECT_TRUE(ADManager::isAdReady("spot"));
    EXPECT_THAT(native<std::string>("getAPICode", "spot"), testing::AnyOf("code1", "code2"));
}

TEST_F(Loading, StartsNearWhatTheLastShowEarned) {
    start({.sids = {"900", "700", "500", "300"}, .settings = "'automodel': 1, 'loadmodel': 3"});
    const auto firstLoadAfter = [&](int showEcpm, int clickEcpm) {
        for (Texts loads = newLoads(); !loads.empty(); loads = newLoads()) {
            report(loads.front(), kStatusLoadFailed);
        }
        Preferences::getInstance()->setValue("video_waterfall_showEcpm", showEcpm);
        Preferences::getInstance()->setValue("video_waterfall_clickEcpm", clickEcpm);
        native("loadAllAD");
        return sent("loadAd").back();
    };
    EXPECT_EQ(firstLoadAfter(200, 0), "500");
    EXPECT_EQ(firstLoadAfter(200, 1), "700");
    EXPECT_EQ(firstLoadAfter(0, 1), "300");
    EXPECT_EQ(firstLoadAfter(INT_MAX, 0), "900");
}

TEST_F(Loading, ABidWinsOnlyAboveEveryLoadedAd) {
    start({.sids = {"500", "0a_bid", "0b_bid", "0c_bid"}});
    EXPECT_THAT(newLoads(), UnorderedElementsAre("500", "0a_bid", "0b_bid", "0c_bid"));
    report("500", kStatusReady);
    native("biddingEcpm", idOf("0a_bid"), 500);
    native("biddingEcpm", idOf("0b_bid"), 0);
    native("biddingEcpm", idOf("0c_bid"), 501);
    EXPECT_THAT(sent("biddingResult", "status"), ElementsAre("8", "8", "1"));
    EXPECT_THAT(java::calls("ADManagerNative.biddingResult"),
                ElementsAre(testing::EndsWith("false)"), testing::EndsWith("false)"), testing::EndsWith("true)")));

    report("0c_bid", kStatusReady);
    open();
    EXPECT_THAT(sent("openAd", "ecpm"), ElementsAre("501"));
}

TEST_F(Loading, ReportsEachRoundOnceWithItsDuration) {
    CoreManager::setJavaVariant(1);
    start();
    java::answer("ADManagerNative.getPauseTime", "500");
    EXPECT_EQ(native<int>("loadAD", "spot"), 1'000'001);
    time.advance(9s);
    report("900", kStatusReady);
    EXPECT_THAT(java::calls("ADManagerNative.onLoadEnd"), IsEmpty());
    report("500", kStatusReady);

    EXPECT_THAT(tracked(),
                ElementsAre("ad_video_mediation_load", "ad_video_mediation_loadtimeout", "ad_video_mediation_loaded"));
    EXPECT_EQ(java::argumentsOf("TrackManagerNative.event").back()[1],
              "{duration=8500, event_name=ad_video_mediation_loaded, strategy_name=video_waterfall}");
    EXPECT_THAT(java::calls("ADManagerNative.onLoadEnd"),
                ElementsAre(testing::StartsWith("ADManagerNative.onLoadEnd(1000001, {")));
}

TEST_F(Loading, ARoundOfTiersTimesOutAsAWhole) {
    CoreManager::setJavaVariant(1);
    start({.settings = "'loadmodel': 1, 'atimeout': 5, 'ctimeout': 100"});
    native("loadAllAD");
    time.advance(6s);
    EXPECT_THAT(java::calls("ADManagerNative.onLoadEnd"),
                ElementsAre("ADManagerNative.onLoadEnd(1000001, video_waterfall)"));
}

TEST_F(Loading, ARoundEndsHoweverItsLoadsLeaveIt) {
    start({.sids = {"900"}});
    for (const int status : {int{kStatusClosed}, int{kStatusOpened}, 99}) {
        ASSERT_THAT(newLoads(), ElementsAre("900")) << "before " << status;
        report("900", -1);
        report("900", status);
        native("loadAllAD");
    }
    EXPECT_THAT(newLoads(), ElementsAre("900"));
}

TEST_F(Loading, ARoundEndsWhenJavaAnswersFromWithinTheRequest) {
    startJava();
    java::answerWith("ADManagerNative.loadAd", [](const java::Arguments&) {
        report(sent("loadAd").back(), kStatusLoadFailed);
        return "";
    });
    start({.sids = {"900", "700", "500"}});
    EXPECT_THAT(newLoads(), UnorderedElementsAre("900", "700", "500"));
    native("loadAllAD");
    EXPECT_THAT(newLoads(), UnorderedElementsAre("900", "700", "500"));
}

TEST_F(Loading, TheEndOfTheWaterfallLeavesTheBiddingRoundItsOwnEnd) {
    start({.sids = {"500", "0bid"}});
    report("0bid", kStatusLoadFailed);
    report("500", kStatusLoadFailed);
    newLoads();
    native("loadAllAD");
    EXPECT_THAT(newLoads(), ElementsAre("500", "0bid"));

    const auto strategy = manager().getStrategyCacheByPosition("spot");
    strategy->lock();
    strategy->onLoadEnd(strategy->sessionId, nullptr);
    strategy->unlock();
    report("0bid", kStatusLoadFailed);
    native("loadAllAD");
    EXPECT_THAT(newLoads(), testing::Contains("0bid"));
}

TEST_F(Loading, APlacementThatKeepsFailingRestsForHalfAnHourAndThenLoadsAgain) {
    start({.sids = {"900"}, .limit = "'shield': 1"});
    const auto failRound = [&] {
        ASSERT_THAT(newLoads(), ElementsAre("900"));
        report("900", kStatusLoadFailed);
        native("loadAllAD");
    };
    for (int round = 0; round < 6; ++round) {
        failRound();
    }
    EXPECT_THAT(newLoads(), IsEmpty());
    EXPECT_EQ(tracked().back(), "ad_video_mediation_loaderror");

    time.advance(31min);
    native("loadAllAD");
    failRound();
    failRound();
    EXPECT_FALSE(manager().getStrategyCacheByPosition("spot")->noPlacements);
}

TEST_F(Loading, FailedLoadsAreRetriedAfterTheIntervalOfActiveTime) {
    start({.sids = {"900"}, .limit = "'reLoadInterval': 20"});
    native("setAutoCheckFlag", true);
    report("900", kStatusLoadFailed);
    newLoads();
    CoreManager::setActive(0);
    time.advance(1min);
    CoreManager::setActive(1);
    time.advance(19s);
    EXPECT_THAT(newLoads(), IsEmpty());
    time.advance(1s);
    EXPECT_THAT(newLoads(), ElementsAre("900"));
}

TEST_F(Loading, OldAdsAreDiscardedButOneOnScreenKeepsItsReward) {
    startLoaded();
    int result = -1;
    ADManager::openAd("spot", [&](ADCache*, int code) { result = code; });
    const int playing = lastOpened();
    answerLoads();
    newLoads();
    time.advance(32min);
    EXPECT_THAT(sent("discardAd", "id"),
                testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(intToString(playing)))));
    EXPECT_FALSE(ADManager::isAdReady("spot"));

    finishAd();
    EXPECT_EQ(result, kOpenShown);
    CoreManager::setActive(1);
    EXPECT_THAT(newLoads(), ElementsAre("900", "500"));
}

} // namespace
} // namespace zuviru::ad
