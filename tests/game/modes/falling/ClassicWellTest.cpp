/*
 * Plays the falling mode of ten columns and twenty rows through its scene, with buttons and with
 * gestures. Most tests write a game into the record, open it with begin() or play(), and compare
 * the well, the labels and the saved record. begin() waits until a piece is dealt, so tests that
 * expect a loss, a tutorial or a level banner call play() and wait for what they need. The later
 * tests cover events that cross each other, such as a restart under a banner or a video that ends
 * after its screen has gone.
 */
#include "game/modes/common/RedPacketWaits.h"
#include "game/modes/falling/TMainLayer.h"
#include "game/pages/FailPage.h"
#include "tests/game/modes/falling/WellTest.h"

using namespace engine;
using State = _GAME_STATE;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ClassicWell : public WellTest<TSceneManage, GameMode::FallingButtons, &SaveBlock::tetrisModelData> {
protected:
    static constexpr Vec2 kOnWell{200, 700};

    void tapTimes(const char* button, int times) {
        for (int done = 0; done < times; ++done)
            tap(button);
    }
    // All twenty rows are stored with nine blocks each, so the T has no room and the game is lost
    // at the start. No piece is dealt, which is why this uses play() and waits for the fail page;
    // begin() would run into its time limit.
    void lose(int score) {
        saveGame(Drawing(20, ".#########"), kShapeT);
        record().score = score;
        play(GameMode::FallingButtons);
        await("faildlayer");
    }
};

TEST_F(ClassicWell, TheTutorialTakesOnlyTheButtonThatItPointsAt) {
    play(GameMode::FallingButtons);
    await("bclayer");
    tap(kOnWell);
    for (const char* button : {"Button_flush", "Button_right", "Button_downdown"}) {
        await("bclayer");
        const _POINT_TIP before = game()->piece();
        // Each of the other four buttons and a downward drag must leave the piece exactly where it
        // is, or the tutorial's prepared rows would no longer fit its three steps.
        for (const std::string_view other :
             {"Button_left", "Button_down", "Button_flush", "Button_right", "Button_downdown"}) {
            if (other != button)
                tap(other);
        }
        drag(kOnWell, kOnWell - Vec2{0, 100});
        EXPECT_EQ(game()->piece(), before);
        // The tap goes to the hand's own position, not to the button by name, so this also proves
        // that the hand points at the button that the step accepts.
        tap(shown<handNode>().at(0)->position());
        EXPECT_NE(game()->piece(), before) << button;
    }
    awaitPiece();
    EXPECT_THAT(drawing(), IsEmpty());
    EXPECT_EQ(game()->mScore, 340);
    EXPECT_EQ(textOf("linesfont"), "3");
    EXPECT_TRUE(savedRecord().guideDone);
}

TEST_F(ClassicWell, TheTutorialCanBeSkippedAndItsBoardMayBeShort) {
    boot();
    // The tutorial's board is cut down to two entries. They fill the first two cells of the bottom
    // row, and the cells without an entry stay empty.
    gameData().xialuoChess[1] = {1, 2};
    play(GameMode::FallingButtons);
    await("bclayer");
    tap("skip");
    advance(1.2f);
    EXPECT_THAT(drawing(), ElementsAre("##........"));
    EXPECT_LT(game()->piece().row, 17);
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_TRUE(savedRecord().guideDone);
}

TEST_F(ClassicWell, ATutorialLeftAtItsLastButtonEndsWithATouch) {
    // The step number is static and so outlives a scene. Setting it before play() opens the
    // tutorial at its last step.
    TSceneManage::guidenumber = TSceneManage::kShowNext;
    play(GameMode::FallingButtons);
    await("bclayer");
    EXPECT_TRUE(showsKey("xialuoguider8"));
    tap(kOnWell);
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_TRUE(savedRecord().guideDone);
}

TEST_F(ClassicWell, TheButtonsClearFourRowsAndPassALevel) {
    saveGame({"..##......", ".###......", ".#########", ".#########", ".#########", ".#########"}, kShapeLine4);
    record().score = 750;
    record().target = 1200;
    begin();
    tap("Button_flush");
    // Five taps bring the piece from column 5 to the wall; the other two must have no effect.
    tapTimes("Button_left", 7);
    const int row = game()->piece().row;
    tap("Button_down");
    EXPECT_EQ(game()->piece(), (_POINT_TIP{kShapeLine4, kAngle90, 0, row - 1}));
    advance(0.3f);
    // The preview shows where the upright piece will land: {0, 2} lies within rows 0 to 3, the
    // open shaft in column 0.
    EXPECT_EQ(find("clonebox")->position(), game()->chessPos({0, 2}));

    tap("Button_downdown");
    ASSERT_TRUE(advanceUntil([this] { return findPicture("animation/tupian/Z_guoguan.png") != nullptr; }));
    EXPECT_EQ(findPicture("animation/tupian/Z_great.png"), nullptr) << "the stamp takes the place of the praise";
    awaitPiece();
    // Four rows bring 450 points, and 750 + 450 = 1200 just reaches the target. The four full rows
    // go with the piece. The row ".###......" above them goes with the level-up, yet adds neither
    // to the line count nor to the score.
    EXPECT_THAT(drawing(), ElementsAre("..##......"));
    EXPECT_THAT((std::array{textOf("levelfont"), textOf("scorefont"), textOf("linesfont")}),
                ElementsAre("2", "1200", "4"));
    EXPECT_EQ(savedRecord().target, 2600);
    begin();
    EXPECT_EQ(textOf("linesfont"), "4");
}

TEST_F(ClassicWell, GesturesTurnMoveAndDrop) {
    resume({}, kShapeT);
    tap(kOnWell);
    EXPECT_EQ(game()->piece().angle, kAngle90);
    drag(kOnWell, kOnWell + Vec2{100, 0}, 1);
    EXPECT_EQ(game()->piece().col, 6);
    // Three moves of 45 shift the piece three columns, while the single jump of 100 above shifted
    // it by only one.
    drag(kOnWell, kOnWell - Vec2{135, 0}, 3);
    EXPECT_EQ(game()->piece().col, 3);

    // A finger held for 0.35 seconds before it moves down lowers the piece by one row. The same
    // stroke made at once would count as a drop.
    press(kOnWell);
    advance(0.35f);
    const int row = game()->piece().row;
    moveTo(kOnWell - Vec2{0, 50});
    release();
    EXPECT_EQ(game()->piece().row, row - 1);

    // These two strokes enclose the limit for a drop: 41 downwards leaves the piece high in the
    // well, 42 sends it to the floor.
    drag(kOnWell, kOnWell - Vec2{0, 41}, 2);
    EXPECT_GT(game()->piece().row, 10);
    drag(kOnWell, kOnWell - Vec2{0, 42}, 2);
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre("...#......", "...##.....", "...#......"));
}

TEST_F(ClassicWell, SidewaysPressesPutTheLockOff) {
    resume({}, kShapeSingle);
    tapTimes("Button_down", 19);
    // The single reaches the wall after five presses, and the other fifteen push against it. Even
    // those put off the lock, so after four seconds on the floor the piece is still loose.
    for (int presses = 0; presses < 20; ++presses) {
        tap("Button_left");
        advance(0.2f);
    }
    EXPECT_THAT(drawing(), IsEmpty());
    awaitPiece();
    EXPECT_THAT(drawing(), ElementsAre("#........."));
}

TEST_F(ClassicWell, AStoredPoseThatDoesNotFitStartsAtTheTop) {
    saveGame({}, kShapeT);
    record().shape = kShapeLine4;
    // A flat line of four with its origin in the last column would reach through the wall. The
    // stored shape is kept and only its pose is replaced.
    record().col = 9;
    record().row = 4;
    begin();
    EXPECT_EQ(game()->piece(), (_POINT_TIP{kShapeLine4, kAngle0, 5, 19}));
}

TEST_F(ClassicWell, ARestartDuringTheBannerDealsOnePiece) {
    saveGame({"###......."}, kShapeT);
    record().level = 5;
    record().shape = kShapeT;
    record().col = record().row = 5;
    play(GameMode::FallingButtons);
    pauseGame();
    tap("Button_cx");
    EXPECT_FALSE(showsText("Level 5"));
    advance(3);
    // One step means one deal: nothing left over from the interrupted banner may hand out a second
    // piece.
    EXPECT_EQ(game()->mStep, 1);
    EXPECT_EQ(game()->mLevel, 1);
    EXPECT_EQ(game()->piece().row, 17);
    EXPECT_THAT(drawing(), IsEmpty());
    expectBlocksShown();
}

TEST_F(ClassicWell, ALossKeepsTheBestScoreAndAVideoRevives) {
    lose(700);
    EXPECT_FALSE(savedRecord().isSave);
    tap("Button_jxtg");
    EXPECT_EQ(gameData().diamondNum, SaveBlock::kStartDiamonds);
    tap("Button_mffh");
    ads.finishVideo();
    awaitPiece();
    // The revival takes eight of the twenty rows away, which makes room for the next piece.
    EXPECT_EQ(drawing(), Drawing(12, ".#########"));
    EXPECT_EQ(textOf("highfont"), "700");
    EXPECT_EQ(savedRecord().bestScore, 700);
    EXPECT_TRUE(savedRecord().isSave);
}

TEST_F(ClassicWell, ARestartAfterALossBeginsAGameInPlay) {
    lose(0);
    // The page is taken away by hand so that restart() is called straight from the lost state,
    // without a button of the page in between.
    runningScene()->removeChild(FailPage::kName);
    game()->restart();
    awaitPiece();
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_THAT(drawing(), IsEmpty());
}

TEST_F(ClassicWell, AVideoThatOutlastsTheScreenRevivesNothing) {
    lose(0);
    tap("Button_mffh");
    tap("cha");
    advance(0.1f);
    // The video reports its end only after the player has left for the menu, so its answer must
    // not reach the lost game or mark it as saved again.
    ads.finishVideo();
    advance(5);
    EXPECT_TRUE(isOnMenu());
    EXPECT_FALSE(savedRecord().isSave);
}

TEST_F(ClassicWell, ACountOfClaimsPastTheTableStartsTheLongestWait) {
    saveGame({}, kShapeT);
    record().hongbaoTime = 1;
    begin();
    advance(1.5f);
    // One claim more than the largest count would point past the table of waits; the last entry
    // has to be used instead.
    gameData().hongbaoNum = GameData::kMaxHongbaoNum + 1;
    tap("hongbaomenu");
    EXPECT_EQ(savedRecord().hongbaoTime, hongbaoWaits.back());
}

TEST_F(ClassicWell, TheRedPacketHoldsTheGameUntilItsPageCloses) {
    saveGame({}, kShapeT);
    record().hongbaoTime = 3;
    begin();
    tap("hongbaomenu");
    EXPECT_TRUE(showsKey("hongbaotip"));
    advance(3);
    tap("hongbaomenu");
    EXPECT_EQ(savedRecord().hongbaoTime, 180);
    advance(3);
    EXPECT_EQ(game()->mState, State::Paused);

    runningScene()->removeChildByTag(kz::kPageTag);
    // After more than two seconds of play the new wait of 180 has fallen below 178, so the
    // countdown runs again along with the game.
    advance(2.3f);
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_LT(savedRecord().hongbaoTime, 178);
}

} // namespace
