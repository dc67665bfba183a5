/*
 * Drives the game's screen in a simulated app and checks what it draws and stores. The fixture
 * saves a hopeless game, opens it and waits two seconds; the tests then mostly write a score, a
 * mode or a state straight into the game's fields and let time run, since the screen picks up a
 * change only as frames pass. The page that follows is found by node name or picture and worked by
 * taps. Many tests follow a lost game from the fail page to a revive, the settle page or the menu.
 */
#include "game/scenes/GameScene.h"
#include "game/leaderboard/RankScene.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "tests/support/Jvm.h"
#include "tests/support/Phone.h"
#include "tests/support/game/SquarePlayer.h"

using namespace engine;

namespace {

using ::testing::ElementsAre;

/// A game of Drag & Fit, whose manager also stands in for those of the other modes: the scene only reads its fields.
class InGame : public support::GameTest {
protected:
    // The record is saved before play() opens the mode, so that the screen starts from it: 100
    // points at level 1 with a target of 300, which the first test reads back. Both pointers are
    // read only once the game is open.
    InGame() {
        mPlayer.saveHopelessGame();
        mGame = play(GameMode::Square);
        mScene = GameScene::current();
        advance(2);
    }

    void reachFailPage() {
        mPlayer.lose();
        ASSERT_TRUE(advanceUntil([this] { return find("faildlayer") != nullptr; }));
    }

    // Mode and state are written with no frame between them, so the screen never meets the new
    // state under the old mode. The 0.7 s give it time to notice the end.
    void endAs(GameMode mode, _GAME_STATE state) {
        gameData().gameMode = mode;
        mGame->mState = state;
        advance(0.7f);
    }

    [[nodiscard]] bool isOnSettlePage() const { return findPicture("animation/Fail/cd_shibai.png") != nullptr; }

    support::SquarePlayer mPlayer{*this};
    // A test that restarts has to read this again with manager(), because endAs() writes through
    // it.
    BaseManage* mGame = nullptr;
    GameScene* mScene = nullptr;
};

// The first value seen lies a whole number of sixteens above 100, such as 116, and below 200, so
// the count is caught on its way. The rise of 1000 is no multiple of 16, so reaching exactly 1100
// shows that the count doesn't overshoot. The fall to 40 must be complete at the first change of
// the text.
TEST_F(InGame, ARisingScoreCountsUpAndAFallingOneIsShownAtOnce) {
    mGame->mScore = 1100;
    ASSERT_TRUE(advanceUntil([this] { return textOf("scorefont") != "100"; }));
    EXPECT_EQ((std::stoi(textOf("scorefont")) - 100) % 16, 0);
    EXPECT_LT(std::stoi(textOf("scorefont")), 200);
    advance(1);
    EXPECT_EQ(textOf("scorefont"), "1100");

    mGame->mScore = 40;
    ASSERT_TRUE(advanceUntil([this] { return textOf("scorefont") != "1100"; }));
    EXPECT_EQ(textOf("scorefont"), "40");
    EXPECT_EQ(textOf("levelfont") + " " + textOf("targetfont"), "1 300");
}

// Adding the mode's number to 50 gives each round its own amount, so neither a text nor a save
// left by the round before can pass for the new one.
TEST_F(InGame, EveryBackgroundShowsAndSavesTheDiamonds) {
    using enum GameMode;
    for (const GameMode mode : {Falling, Square, Stars, Hexagon, FillUp, Levels}) {
        gameData().gameMode = mode;
        gameData().diamondNum = 50 + static_cast<int>(mode);
        const Ref<GameScene> scene = retain(GameScene::create());
        runningScene()->add(scene.get());
        step();
        EXPECT_EQ(scene->find<TextNode>("diamondfont")->text(), std::to_string(gameData().diamondNum));
        EXPECT_EQ(savedBlock().diamondNum, gameData().diamondNum);
        EXPECT_EQ(scene->child("rotate")->isVisible(), mode == Falling);
    }
}

// The back key reaches a screen that has no game to pause, and one step later the menu must be
// there.
TEST_F(InGame, AModeWithoutAManagerLeadsBackToTheMenu) {
    gameData().gameMode = GameMode{6};
    open(GameScene::createScene);
    pressBack();
    step();
    EXPECT_TRUE(isOnMenu());
}

TEST_F(InGame, TheComingPiecesMoveUpAndGreyWithTheGame) {
    gameData().gameMode = GameMode::Falling;
    // Stands for one move of the game: mStep goes up by one along with the three new pieces, and
    // 0.3 s let the previews come to rest. Each result is a shape with its rounded x, read in the
    // order of the tags.
    const auto previewsAfter = [this](std::array<_SHAPE_INDEX, 3> coming) {
        ++mGame->mStep;
        mGame->mNextBox = coming;
        advance(0.3f);
        std::vector<std::pair<int, long>> previews;
        for (const int tag : {15, 16, 17}) {
            const auto* preview = mScene->childByTag<BoxNode>(tag);
            previews.emplace_back(preview->getShape(), std::lround(preview->position().x));
        }
        return previews;
    };
    using Shown = std::pair<int, long>;
    EXPECT_THAT(previewsAfter({kShapeL, kShapeT, kShapeZ}), ElementsAre(Shown(0, 92), Shown(4, 264), Shown(6, 436)));
    // The T that stood at 264 is now at 92, the Z has gone from 436 to 264, and the J comes in at
    // 436. Tags 15 to 17 still read from left to right after the move.
    EXPECT_THAT(previewsAfter({kShapeT, kShapeZ, kShapeJ}), ElementsAre(Shown(4, 92), Shown(6, 264), Shown(1, 436)));

    endAs(GameMode::Falling, _GAME_STATE::Failed);
    EXPECT_TRUE(mScene->childByTag<BoxNode>(16)->isGray());
    tap("Button_mffh");
    ads.finishVideo();
    EXPECT_FALSE(mScene->childByTag<BoxNode>(16)->isGray());
}

// The second press of the back key must neither resume the game nor disturb the page. Switching
// the sound on starts the music that belongs to the mode of that moment: none for Drag & Fit, the
// fill-up music once the mode is changed under the open page.
TEST_F(InGame, ThePausePageHoldsTheGameAndSwitchesTheSound) {
    pressBack();
    pressBack();
    advance(0.5f);
    EXPECT_EQ(mGame->mState, _GAME_STATE::Paused);
    tap("Button_music1");
    EXPECT_FALSE(savedBlock().soundOn);
    tap("Button_music2");
    EXPECT_TRUE(savedBlock().soundOn);
    EXPECT_EQ(music(), "");

    gameData().gameMode = GameMode::FillUp;
    tap("Button_music1");
    tap("Button_music2");
    EXPECT_EQ(music(), kzMusic::kFillUpMusic);

    tap("Button_jx");
    EXPECT_FALSE(kz::isPageOpen());
    EXPECT_EQ(mGame->mState, _GAME_STATE::Running);
    tap("pause");
    EXPECT_FALSE(kz::isPageOpen()) << "A fill-up game with no time left cannot be paused";
}

TEST_F(InGame, RestartingFromThePausePageBeginsANewGame) {
    tap("pause");
    advance(0.5f);
    tap("Button_cx");
    advance(1);
    // The board is asked of mPlayer.manager() and not of mGame, which was read before the restart.
    EXPECT_THAT(mPlayer.manager().board().filledCells(), ::testing::IsEmpty());
    EXPECT_EQ(textOf("scorefont"), "0");
    EXPECT_EQ(savedBlock().oneZeroData.score, 0);
    EXPECT_TRUE(gameData().restartBanner);
}

// The phone is started first so that the calls to Java are recorded. The back key comes while the
// losing move is still being played out, so the pause page opens with its ad; when the loss
// arrives, both have to go before the fail page can take their place.
TEST_F(InGame, AMoveThatLosesUnderThePausePageTakesItAwayWithItsAd) {
    support::startPhone();
    scriptDraws({kShapeSquare});
    mPlayer.drop(0, {0, 0});
    pressBack();
    ASSERT_NE(find("pauselayer"), nullptr);
    ASSERT_THAT(support::java::calls("AppActivity"), ElementsAre(::testing::StartsWith("AppActivity.openOriginAd")));
    ASSERT_TRUE(advanceUntil([this] { return find("pauselayer") == nullptr; }));
    EXPECT_THAT(support::java::calls("AppActivity"), ElementsAre(::testing::_, "AppActivity.closeAd()"));
    advance(2);
    EXPECT_NE(find("faildlayer"), nullptr);
}

// The page outlasts its zero: after 20.5 s it still stands and shows 0, and by 21.1 s it has given
// way to the settle page.
TEST_F(InGame, TheCountdownRunsOutOntoTheSettlePage) {
    reachFailPage();
    EXPECT_EQ(textOf("countdown"), "20");
    advance(20.5f);
    EXPECT_EQ(textOf("countdown"), "0");
    advance(0.6f);
    EXPECT_EQ(find("faildlayer"), nullptr);
    ASSERT_TRUE(isOnSettlePage());

    tap("Button_zlyc");
    advance(0.5f);
    EXPECT_FALSE(isOnSettlePage());
    mPlayer.makeAGoodMove();
    advance(2);
    // The label must follow the manager of the new game, not the one that was lost.
    EXPECT_EQ(textOf("scorefont"), std::to_string(mPlayer.manager().mScore));
}

// Nine diamonds are one too few, so the page stays and nothing is taken. After the paid revive, 25
// s are more than the whole countdown needs, so a countdown left running would show itself by
// opening the settle page.
TEST_F(InGame, AReviveTakesTenDiamondsOrNone) {
    gameData().diamondNum = 9;
    reachFailPage();
    tap("Button_jxtg");
    EXPECT_TRUE(showsKey("diamondless"));
    EXPECT_NE(find("faildlayer"), nullptr);

    gameData().diamondNum = 10;
    tap("Button_jxtg");
    EXPECT_EQ(savedBlock().diamondNum, 0);
    advance(25);
    EXPECT_FALSE(kz::isPageOpen() || isOnSettlePage());
    EXPECT_EQ(mGame->mState, _GAME_STATE::Running);
}

// After 15.5 s the text reads 20 - 15 = 5, and the odd half second keeps each reading away from a
// tick. The 30 s of video would use up the rest twice over, yet 5 still stands; one second after
// the video closes it is 4. The second tap falls while the first video is still open.
TEST_F(InGame, AVideoFreezesTheCountdownUntilItFails) {
    reachFailPage();
    advance(15.5f);
    forgetSounds();
    tap("Button_mffh");
    EXPECT_TRUE(played("video/tap.mp3"));
    tap("Button_mffh");
    advance(30);
    EXPECT_EQ(textOf("countdown"), "5");
    ads.closeVideoEarly();
    EXPECT_EQ(ads.playingVideo(), "");
    advance(1);
    EXPECT_EQ(textOf("countdown"), "4");

    tap("Button_mffh");
    ads.finishVideo();
    EXPECT_EQ(mGame->mState, _GAME_STATE::Running);
}

// The reward comes first after the fail page has been closed, then after the whole screen has
// given way to the menu. In both cases the late call must find nothing to revive.
TEST_F(InGame, AVideoThatOutlivesItsPageOrItsSceneRevivesNothing) {
    reachFailPage();
    tap("Button_mffh");
    tap("Button_1");
    ads.finishVideo();
    advance(2);
    EXPECT_TRUE(isOnSettlePage());
    EXPECT_EQ(mGame->mState, _GAME_STATE::Failed);

    // The game has already failed, so the page is opened directly instead of by another loss.
    mScene->faildPage();
    tap("Button_mffh");
    openMenu();
    step();
    ads.finishVideo();
    step();
    EXPECT_TRUE(isOnMenu());
}

TEST_F(InGame, WithoutAVideoOnlyDiamondsAreOffered) {
    ads.setVideosAvailable(false);
    reachFailPage();
    EXPECT_FALSE(find("Button_mffh")->isShown());
    // The hand points at the diamond button, the one offer left.
    EXPECT_EQ(shown<handNode>().at(0)->position().y, find("Button_jxtg")->position().y);
}

// The page comes within 0.2 s of the flag being cleared, so the screen goes on asking and does not
// drop the page when it finds a gift open.
TEST_F(InGame, TheFailPageWaitsForAGiftToClose) {
    gameData().isGuiding = true;
    endAs(GameMode::Square, _GAME_STATE::Failed);
    advance(3);
    EXPECT_EQ(find("faildlayer"), nullptr);
    gameData().isGuiding = false;
    advance(0.2f);
    EXPECT_NE(find("faildlayer"), nullptr);
}

TEST_F(InGame, ALevelLostAfterARestartShowsNoScoreAndNoRevive) {
    mScene->restart();
    mGame = manager();
    endAs(GameMode::Levels, _GAME_STATE::Failed);
    EXPECT_EQ(textOf("scorefont"), "0");
    EXPECT_NE(findPicture("animation/Fail/ggsb.png"), nullptr);
    tap("Button_fhzy");
    EXPECT_TRUE(isOnMenu());
}

// Level 100 is won while the stored level is 98, so the win must not move it. A win at 99 raises
// it to 99, and the button then leads on to 100. The reference lets the test set the level that
// the pages read.
TEST_F(InGame, AWinUnlocksOnlyTheNextLevelAndTheLastHasNoNext) {
    int& level = tgLevelManager::getInstance()->level;
    gameData().setTgLevelPost(98);
    level = 100;
    endAs(GameMode::Levels, _GAME_STATE::Won);
    tap("Button_zlyc");
    EXPECT_TRUE(showsKey("tglevelover"));
    EXPECT_EQ(gameData().getTgLevelPost(), 98);

    level = 99;
    mScene->winPage();
    EXPECT_EQ(gameData().getTgLevelPost(), 99);
    tap("Button_zlyc");
    EXPECT_EQ(level, 100);
}

// The best score is saved even when no page opens. The list holds 7000 down to 1000 points, with
// the player seventh at 1000. A score of 100 changes no place; 4500 passes the 4000 of Player 4
// but not the 5000 above it, so the player climbs from 7 to 4, which is 3 places.
TEST_F(InGame, TheRankUpPageOpensOnlyWhenThePlaceChanges) {
    gameData().gameMode = GameMode::Hexagon;
    EXPECT_FALSE(mScene->rankUp());
    EXPECT_EQ(savedBlock().angleData.bestScore, 100);

    for (int place = 1; place <= 7; ++place) {
        const std::string name = "Player " + std::to_string(place);
        rankScene().addUser({.isSelf = place == 7, .nickname = name, .rank = place, .score = 8000 - 1000 * place},
                            kHexagonList);
    }
    EXPECT_FALSE(mScene->rankUp());
    mScene->setgScore(4500);
    ASSERT_TRUE(mScene->rankUp());
    advance(1.5f);
    EXPECT_EQ(textOf("places"), "3");
    EXPECT_TRUE(showsText("Player 7") && showsText("Player 4") && showsText("moved up"));
    EXPECT_GT(find("bar_up")->position().y, find("bar_down")->position().y);
    tap("Button_Fanhui");
    EXPECT_TRUE(isOnMenu());
}

// An empty list gives 99. The hundred entries run from 999 down to 900, so 997 equals place 3, 996
// place 4, 950 place 50 and 900 place 100, while 899 is below them all and gets 60.
TEST_F(InGame, TheShareOfPlayersBeatenFollowsTheFillUpList) {
    EXPECT_EQ(mScene->getPersent(), 99);
    for (int place = 1; place <= 100; ++place)
        rankScene().addUser({.score = 1000 - place}, kFillUpList);
    for (const auto& [score, share] : {std::pair{997, 99}, {996, 95}, {950, 85}, {900, 75}, {899, 60}}) {
        mScene->setgScore(score);
        EXPECT_EQ(mScene->getPersent(), share) << score;
    }
}

// The game's score is 100, so a best of 100 is only equalled and the record sign keeps scale 0,
// while a best of 99 is beaten. Removing the page by its tag first keeps find() from meeting the
// sign of the round before.
TEST_F(InGame, TheResultPageCelebratesOnlyARecord) {
    gameData().gameMode = GameMode::FillUp;
    for (const auto& [best, recordScale] : {std::pair{100, 0}, {99, 1}}) {
        runningScene()->removeChildByTag(kz::kPageTag);
        gameData().fillBestScore = best;
        mScene->jiesuanPage();
        advance(2);
        EXPECT_EQ(find("record")->scaleX(), recordScale);
    }
    tap("Button_cxks");
    EXPECT_TRUE(kz::isPageOpen()) << "Three diamonds buy no revive";
    tap("cha");
    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(savedBlock().fillBestScore, 100);
}

} // namespace
