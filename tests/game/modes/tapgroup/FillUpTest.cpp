/*
 * Drives the timed ring mode through the real scene, from the first deal to the fail page, the
 * revive, a resumed save and the tutorial. Most tests call begin, which skips the tutorial and
 * lays out a known board, then tap cells, let simulated time pass and compare the board, score,
 * clock, ring and prompts. Expected points come from the loaded config, so they follow its tables.
 * Random refills are made predictable with scriptDraws, which has to be called before the tap that
 * uses the draws.
 */
#include "game/modes/tapgroup/FillUpManage.h"

#include "tests/support/game/Boards.h"
#include "tests/support/game/FillUpPlayer.h"
#include "tests/support/game/GameTest.h"

using namespace engine;
using fillup::Prop;
using support::groupBoard;
using ::testing::ElementsAre;
using State = _GAME_STATE;

namespace {

/// Five blocks of colour 1 in the lowest row, three of colour 4 at the top right, and no other group.
const std::vector<std::string> kBoard{"232444", //
                                      "323232", //
                                      "232323", //
                                      "323232", //
                                      "232323", //
                                      "323232", //
                                      "111115"};
// One cell from each group is enough for a tap; kLone is the single block of colour 5 in the lower
// right corner.
constexpr Cell kFive{0, 0}, kThree{5, 6}, kLone{5, 0};

class FillUp : public support::GameTest {
protected:
    void begin() {
        skipTutorials();
        play(GameMode::FillUp);
        await(State::Running);
        layOut(kBoard);
    }
    // Replaces the board in the middle of a game, while the score, the clock and the ring carry
    // on.
    void layOut(const std::vector<std::string>& rows) {
        game()->board = groupBoard(rows);
        game()->startDrop(true);
    }
    void put(Prop prop, Cell cell) { game()->chaneBoxId(cell, fillup::valueOf(prop)); }

    [[nodiscard]] FillUpManage* game() const { return manager<FillUpManage>(); }
    [[nodiscard]] int pointsFor(int blocks) const { return game()->config.scoreTable.at(blocks); }
    [[nodiscard]] std::string prompt() const { return find<Skeleton>("tishiyu")->playing(); }
    // Gives the values of the props on the board, so a test can check which ones dropped without
    // knowing where.
    [[nodiscard]] std::vector<int> props() const {
        std::vector<int> values;
        for (const Cell cell : fillup::propCells(game()->board))
            values.push_back(game()->board.at(cell));
        return values;
    }

    void tapCell(Cell cell) { tap(game()->posToposition(cell)); }
    /// Pops five blocks on a fresh board, and gives the points.
    int popFive() {
        layOut(kBoard);
        const int before = game()->mScore;
        tapCell(kFive);
        return game()->mScore - before;
    }
    void fillStage() {
        // The number of pops is worked out once, before the first one, because filling the stage
        // moves the ring on to new numbers. Clears already counted towards the stage are taken
        // off.
        for (int left = game()->ring.stage().popNum - game()->ring.state().popCount; left > 0; --left)
            popFive();
    }
    void await(State state, float limit = 15) {
        ASSERT_TRUE(advanceUntil([&] { return game()->mState == state; }, limit));
    }
    /// Lets the time run out, and gives the prompts up to the end of the game.
    std::vector<std::string> playOut() {
        game()->settimeNumber(1);
        await(State::Busy);
        std::vector<std::string> prompts{prompt()};
        EXPECT_TRUE(advanceUntil([&] {
            if (!prompt().empty() && prompt() != prompts.back())
                prompts.push_back(prompt());
            return game()->mState != State::Busy;
        }));
        EXPECT_EQ(game()->mState, State::Failed);
        return prompts;
    }

    /// Every cell is filled, and shows what it holds.
    void expectWholeBoard() {
        const GroupBoard& board = game()->board;
        for (const Cell cell : board.cells()) {
            Node* block = game()->nodeAt(cell);
            ASSERT_TRUE(block);
            // Turning the position back into a cell shows that the block stands where the board
            // says it does.
            EXPECT_EQ(game()->positionTopos(block->position()), cell);
            // Coloured blocks are sprites whose picture carries the colour number; a node of
            // another type must belong to a prop.
            if (const auto* sprite = dynamic_cast<Sprite*>(block))
                EXPECT_EQ(sprite->picture(), kzTTFLabel::getNameByInt("animation/jixian/box%d-01.png", board.at(cell)));
            else
                EXPECT_TRUE(fillup::isProp(board.at(cell)));
        }
        const auto isBlock = [](const Ref<Node>& node) { return node->tag() != kNoTag; };
        // The tagged nodes are counted as well, so a burst or replaced block that stayed behind on
        // the layer is noticed.
        EXPECT_EQ(std::ranges::count_if(game()->nodeAt({})->parent()->children(), isBlock), std::ssize(board.cells()));
    }
};

TEST_F(FillUp, AWholeGameEndsOnTheFailPageAndGoesOnAfterARevive) {
    begin();
    // The revive at the end of the test is paid from these diamonds.
    gameData().diamondNum = 10;
    EXPECT_EQ(music(), kzMusic::kFillUpMusic);
    for (int taps = 0; game()->mState != State::Failed; ++taps) {
        // Keeps a game that does not end from looping for good.
        ASSERT_LT(taps, 400);
        tapCell(support::bestFillUpTap(*game()));
        advance(0.4f);
    }
    expectWholeBoard();
    for (const char* sound : {"jiabei_4", "chongpai", "ranse"})
        EXPECT_TRUE(played("video/FillUp/" + std::string(sound) + ".mp3")) << sound;
    EXPECT_EQ(std::ranges::count(sounds(), "video/FillUp/daoshu1.mp3"), 6);
    EXPECT_EQ(std::ranges::count(sounds(), "video/FillUp/daoshu2.mp3"), 5);
    EXPECT_FALSE(savedBlock().fillIsSave);

    advance(2);
    EXPECT_EQ(textOf("scorefont"), std::to_string(game()->mScore));
    tap("Button_jxtg");
    await(State::Running);
    EXPECT_EQ(game()->gettimeNumber(), 10);
    // After a revive, neither a multiple put into the ring nor preProp3 raises the points of a
    // pop.
    game()->ring = fillup::Ring(game()->config.stages, {.multiple = 3});
    game()->preProp3 = true;
    EXPECT_EQ(popFive(), pointsFor(5));
    await(State::Failed);
}

TEST_F(FillUp, APopRefillsAtOnceButFallingBlocksCannotBeTapped) {
    begin();
    layOut({"432444", "523232", "132323", "123232", "132323", "123232", "132325"});
    // A draw of n gives colour n + 1, from the lowest gap upwards. The five gaps in column 0
    // become 2, 4, 4, 1, 1, above the 5 and the 4 that have fallen.
    scriptDraws({1, 3, 3, 0, 0});
    tapCell(kFive);
    EXPECT_EQ(game()->board, groupBoard({"132444", "123232", "432323", "423232", "232323", "423232", "532325"}));
    // The board already holds a pair of 1s at the top of this column, but its blocks are still
    // falling, so the tap must pay nothing.
    tapCell({0, 6});
    EXPECT_EQ(game()->mScore, pointsFor(5));
    advance(0.25f);
    expectWholeBoard();
    EXPECT_EQ(shown<Skeleton>().size(), 3u + 2) << "every other block bursts, beside the prompt and the preview";
    tapCell({0, 6});
    EXPECT_EQ(game()->mScore, pointsFor(5) + pointsFor(2));

    // A tap just inside the banner's height must neither count as a clear nor break the combo: the
    // two pops so far still stand.
    tap(Vec2{320, gameData().bannerHeight - 5});
    EXPECT_EQ(game()->ring.state().popCount, 2);
}

TEST_F(FillUp, ABoardWithoutAPairIsDealtAnew) {
    begin();
    layOut({"232444", "323232", "232323", "323232", "232323", "323232", "232325"});
    // The refill is 1, 4, 1 in the top row. None of these matches a neighbour, which leaves the
    // board without a pair.
    scriptDraws({0, 3, 0});
    tapCell(kThree);
    EXPECT_TRUE(game()->canTouchJudge());
    // The tap did not touch the 5 in the corner, so its absence shows that the whole board was
    // replaced.
    EXPECT_TRUE(game()->board.cellsOf(5).empty());
    expectWholeBoard();
}

TEST_F(FillUp, EachStageMultipliesAndDropsItsProp) {
    begin();
    for (int stage = 0; stage < FillUpConfig::kStages; ++stage) {
        fillStage();
        EXPECT_THAT(props(), ElementsAre(fillup::valueOf(Prop{stage})));
        // The points rise by 2, 3 and 4 times. This pop already counts towards the next stage, and
        // its fresh layout removes the prop that had dropped.
        EXPECT_EQ(popFive(), pointsFor(5) * (stage + 2));
    }
    EXPECT_EQ(game()->ValueOfBar(FillUpManage::kCurrent), 100);
    EXPECT_TRUE(props().empty()) << "a full ring earns nothing more";

    fillup::Ring::State lasting = game()->ring.state();
    // A long combo window lets the multiplier run out first; otherwise a broken combo would empty
    // the ring before that could be seen.
    lasting.eliminateTime = 99;
    game()->ring = fillup::Ring(game()->config.stages, lasting);
    ASSERT_TRUE(advanceUntil([&] { return game()->ring.multiple() == 1; }));
    EXPECT_FALSE(find("fenwei"));
    // The ring still shows its last stage when the multiplier ends, and goes back to the first one
    // a moment later.
    EXPECT_TRUE(showsKey("FillUpProp3"));
    advance(2);
    EXPECT_EQ(game()->ValueOfBar(FillUpManage::kCurrent), 0);
    EXPECT_TRUE(showsKey("FillUpProp1"));
}

TEST_F(FillUp, ALoneBlockOrAWaitBreaksTheCombo) {
    begin();
    fillStage();
    layOut(kBoard);
    tapCell(kLone);
    EXPECT_EQ(prompt(), "dd");
    EXPECT_TRUE(game()->nodeAt(kLone)->child("gray"));
    // The combo is already broken, so a second tap on the lone block must not play the sound
    // again.
    tapCell(kLone);
    EXPECT_EQ(std::ranges::count(sounds(), "video/FillUp/daduan.mp3"), 1);
    advance(1);
    EXPECT_EQ(find("prop")->tag(), 100);
    EXPECT_TRUE(showsKey("FillUpProp1"));
    // The filled stage had doubled the points; the break takes that away.
    EXPECT_EQ(popFive(), pointsFor(5));

    const int popped = game()->gettimeNumber();
    // With no further tap, the one clear just counted is lost once the clock has gone down by
    // four.
    ASSERT_TRUE(advanceUntil([&] { return game()->ring.state().popCount == 0; }));
    EXPECT_EQ(popped - game()->gettimeNumber(), 4);
}

TEST_F(FillUp, AnEarnedPropOutlivesABrokenCombo) {
    begin();
    // Starts with the clears of stage 1 complete. barHandle fills the stage and earns the prop,
    // touchFaild breaks the combo before it has dropped, and the next pop must still bring it.
    game()->ring = fillup::Ring(game()->config.stages, {.stageIndex = 1, .popCount = game()->config.stages[1].popNum});
    game()->barHandle();
    game()->touchFaild();
    popFive();
    EXPECT_THAT(props(), ElementsAre(fillup::valueOf(Prop::Reshuffle)));
}

TEST_F(FillUp, TheLightningHoldsTheClockThroughAPause) {
    begin();
    put(Prop::Lightning, kLone);
    const int seconds = game()->gettimeNumber();
    // Counted before the tap, because the strike changes the board. The prop itself is paid as one
    // more block.
    const int struck = static_cast<int>(game()->board.cellsOf(game()->getBestChess()).size());
    tapCell(kLone);
    EXPECT_EQ(game()->mScore, pointsFor(struck + 1));
    pressBack();
    tap("Button_jx");
    // Resuming goes back to Busy and not to Running, since the lightning has not finished.
    EXPECT_EQ(game()->mState, State::Busy);
    advance(1.1f);
    EXPECT_EQ(game()->gettimeNumber(), seconds);

    pressBack();
    advance(3);
    EXPECT_EQ(game()->mState, State::Paused);
    // The clock stands still both during the strike and during this second pause, so the first
    // second is lost after the last resume.
    EXPECT_EQ(game()->gettimeNumber(), seconds);
    expectWholeBoard();
    tap("Button_jx");
    advance(1);
    EXPECT_EQ(game()->gettimeNumber(), seconds - 1);
}

TEST_F(FillUp, PropsLeaveAWholeBoardAfterALongFrame) {
    begin();
    for (const Prop prop : {Prop::Lightning, Prop::Reshuffle}) {
        put(prop, kLone);
        tapCell(kLone);
        // One frame of three seconds overtakes steps that normally spread over many frames; the
        // board must still end up whole.
        step(3);
        await(State::Running);
        advance(1);
        expectWholeBoard();
    }
}

TEST_F(FillUp, TheReshuffleLaysOutAStoredBoardAroundOtherProps) {
    begin();
    put(Prop::Reshuffle, kLone);
    put(Prop::Recolour, {2, 3});
    scriptDraws({0});
    tapCell(kLone);
    advance(0.3f);
    // The new layout spreads from the tapped corner. Both cells end as colour 1, but after 0.3
    // seconds the nearer one has changed and {3, 1} still holds its old 2.
    EXPECT_EQ(game()->board.at({4, 1}), 1);
    EXPECT_EQ(game()->board.at({3, 1}), 2) << "the wave has not come this far";
    await(State::Running);
    GroupBoard expected = groupBoard({"444444", "333333", "333333", "222222", "222222", "111111", "111111"});
    expected.set({2, 3}, fillup::valueOf(Prop::Recolour));
    EXPECT_EQ(game()->board, expected);
    expectWholeBoard();

    // A stored layout without a pair would leave the player with no move, so the configured ones
    // are built in full and checked.
    for (const auto& [number, digits] : game()->config.resetLayouts) {
        for (const Cell cell : expected.cells())
            expected.set(cell, game()->getResetId(cell, number));
        EXPECT_TRUE(expected.hasPair()) << number;
    }
}

TEST_F(FillUp, TheRecolouringPaintsACornerAndSparesOtherProps) {
    begin();
    put(Prop::Recolour, kLone);
    put(Prop::Lightning, {3, 2});
    scriptDraws({3});
    tapCell(kLone);
    // The 3 by 3 area is pushed inward to columns 3 to 5 and rows 0 to 2. Its nine cells less the
    // Lightning at {3, 2} leave eight.
    EXPECT_EQ(game()->boxGet(kLone).size(), 8u);
    EXPECT_EQ(game()->board.at(kLone), 4);
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_EQ(game()->mScore, 0);
    expectWholeBoard();
}

TEST_F(FillUp, PropsThatAreLeftGoOffWhenTheTimeIsUp) {
    begin();
    put(Prop::Lightning, {0, 0});
    put(Prop::Reshuffle, {3, 4});
    EXPECT_THAT(playOut(), ElementsAre("sjd", "zwmxc", "yxjs"));
    // A prop left at the end clears its row and its column whatever its kind: 6 + 7 cells less the
    // shared one is 12, paid separately for the two props.
    EXPECT_EQ(game()->mScore, 2 * pointsFor(6 + 7 - 1));
    expectWholeBoard();
}

TEST_F(FillUp, TheEndOfAGameKeepsItsBeats) {
    begin();
    put(Prop::Lightning, {0, 0});
    put(Prop::Reshuffle, {3, 6});
    game()->settimeNumber(1);
    await(State::Busy);

    // What changes on the screen, and when, counted in frames from the moment that the time is up.
    std::vector<std::pair<int, std::string>> events;
    std::string shown = prompt();
    std::size_t props = 2;
    int frame = 0;
    // Steps frame by frame and notes a falling prop count or a new prompt. The limit of 600 frames
    // turns a game that hangs into a "still busy" entry.
    while (game()->mState == State::Busy && frame < 600) {
        step();
        ++frame;
        if (const std::size_t left = fillup::propCells(game()->board).size(); left != props)
            events.emplace_back(frame, "blast");
        if (!prompt().empty() && prompt() != shown)
            events.emplace_back(frame, prompt());
        props = fillup::propCells(game()->board).size();
        shown = prompt();
    }
    events.emplace_back(frame, game()->mState == State::Failed ? "failed" : "still busy");
    // The two blasts are 60 frames apart, and the game fails 30 frames after the last prompt.
    EXPECT_THAT(events, ElementsAre(std::pair{30, "zwmxc"}, std::pair{60, "blast"}, std::pair{120, "blast"},
                                    std::pair{210, "yxjs"}, std::pair{240, "failed"}));
}

TEST_F(FillUp, APauseAtTheEndDoesNotOutlastTheRevive) {
    begin();
    game()->settimeNumber(1);
    await(State::Busy);
    pressBack();
    // The end of the game runs on in spite of the pause, which must then not hold up the revived
    // game.
    await(State::Failed);
    game()->Resurrection();
    advance(2);
    EXPECT_EQ(game()->mState, State::Running);
    // A revive gives 10 seconds, and 2 of them have passed.
    EXPECT_EQ(game()->gettimeNumber(), 8);
}

TEST_F(FillUp, PreGamePropsAreUsedUpAndTakeEffect) {
    boot();
    // The choice has to be made before begin, since starting the game uses it up.
    gameData().fillPropChoice = {true, true, true};
    begin();
    EXPECT_THAT(savedBlock().fillPropChoice, ElementsAre(false, false, false));
    EXPECT_EQ(game()->mScore, 50000);
    EXPECT_THAT(playOut(), ElementsAre("sjd", "yxjs", "jxxc"));
    // The board holds no props, so two extra pops follow, of five and of three blocks, with 35
    // percent added. The division cuts off fractions for each pop by itself.
    EXPECT_EQ(game()->mScore, 50000 + pointsFor(5) * 135 / 100 + pointsFor(3) * 135 / 100);
    expectWholeBoard();
}

TEST_F(FillUp, AFrozenClockSkipsEightTicks) {
    begin();
    game()->useProp5();
    // Eight ticks go by without effect, and the ninth takes the first second.
    advance(8.2f);
    EXPECT_EQ(game()->gettimeNumber(), 60);
    advance(1);
    EXPECT_EQ(game()->gettimeNumber(), 59);
}

TEST_F(FillUp, ARecordThatIsMarkedAsSavedIsResumed) {
    begin();
    fillStage();
    advance(1);
    const GroupBoard board = game()->board;
    const int score = game()->mScore;
    EXPECT_EQ(savedBlock().fillScore, score);
    // The record is already written while playing; this mark makes the next start read it instead
    // of dealing a new game.
    gameData().fillIsSave = true;
    play(GameMode::FillUp);
    EXPECT_EQ(game()->board, board);
    EXPECT_EQ(game()->mScore, score);
    EXPECT_EQ(game()->gettimeNumber(), 59);
    EXPECT_EQ(game()->ring.multiple(), 2);
    expectWholeBoard();
}

TEST_F(FillUp, BadTablesKeepTheModeFromStarting) {
    boot();
    GameData& data = gameData();
    const std::function<void()> faults[] = {
        [&] { data.fillUpProperty.erase({3, 'G'}); }, [&] { data.fillUpProperty[{3, 'A'}] = "26"; },
        [&] { data.fillUpProperty[{3, 'B'}] = "6"; }, [&] { data.fillUpProperty[{3, 'C'}] = "0"; },
        [&] { data.fillUpProperty[{3, 'F'}] = "6"; }, [&] { data.fillUpBasic[{5, 'B'}] = ""; },
        [&] { data.fillUpBasic[{4, 'C'}] = "0"; },    [&] { data.fillUpScore.erase({99, 'B'}); },
        [&] { data.resetTable[2].pop_back(); },       [&] { data.resetTable.clear(); },
    };
    // A tuple of references, so assigning the good copy to it restores all four tables at once.
    auto tables = std::tie(data.fillUpProperty, data.fillUpBasic, data.fillUpScore, data.resetTable);
    // Part of the good state: an empty row among the reset layouts is accepted.
    data.resetTable[1].clear();
    const std::tuple good{data.fillUpProperty, data.fillUpBasic, data.fillUpScore, data.resetTable};
    for (const auto& fault : faults) {
        tables = good;
        ASSERT_TRUE(FillUpConfig::read(data));
        fault();
        EXPECT_FALSE(FillUpConfig::read(data)) << &fault - faults;
    }
    // The last fault is still in place here, so the mode refuses to start and the menu comes back.
    EXPECT_FALSE(play(GameMode::FillUp));
    EXPECT_TRUE(advanceUntil([&] { return isOnMenu(); }));
}

TEST_F(FillUp, TheTutorialTeachesAPairAndTheRing) {
    play(GameMode::FillUp);
    EXPECT_THAT(game()->board.cellsOf(1), ::testing::ElementsAreArray(fillup::kTutorialPair));
    await(State::Running);
    // Neither a tap beside the pair nor the back key may disturb this step.
    tapCell({4, 4});
    pressBack();
    EXPECT_EQ(game()->mState, State::Running);
    EXPECT_TRUE(showsText("Try this pair"));
    EXPECT_FALSE(showsText("Tap to continue"));

    tapCell({1, 5});
    EXPECT_EQ(game()->mScore, pointsFor(2));
    await(State::Running);
    EXPECT_TRUE(showsText("fill the ring"));
    // The tutorial's pop costs no time and does not reach the save.
    EXPECT_EQ(game()->gettimeNumber(), 60);
    EXPECT_EQ(savedBlock().fillScore, 0);

    tap(Vec2{320, 50});
    await(State::Running);
    EXPECT_FALSE(game()->isGuide);
    EXPECT_FALSE(gameData().isGuiding);
    EXPECT_TRUE(game()->clockRunning());
    EXPECT_TRUE(savedBlock().fillGuideDone);
}

TEST_F(FillUp, TheTutorialCanBeSkipped) {
    play(GameMode::FillUp);
    await(State::Running);
    tap("tiaoguo");
    await(State::Running);
    EXPECT_FALSE(game()->isGuide);
    EXPECT_FALSE(find("guidebacklayer"));
    EXPECT_TRUE(savedBlock().fillGuideDone);
}

} // namespace
