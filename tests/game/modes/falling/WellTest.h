#pragma once

#include "game/modes/falling/WellManage.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Wells.h"

/// Plays either of the two wells, from a game that is put into its record.
template <typename Manager, GameMode kMode, auto kRecord>
class WellTest : public support::GameTest {
protected:
    using Drawing = std::vector<std::string>;

    [[nodiscard]] static auto& record() { return gameData().*kRecord; }
    [[nodiscard]] static auto savedRecord() { return savedBlock().*kRecord; }
    [[nodiscard]] Manager* game() const { return manager<Manager>(); }
    [[nodiscard]] Drawing drawing() const { return support::drawingOf(game()->well()); }

    /// A game far from its target, in which only pieces of `shape` are waiting.
    void saveGame(const Drawing& rows, _SHAPE_INDEX shape) {
        skipTutorials();
        support::saveWell(record(), rows, shape);
    }
    void begin() {
        play(kMode);
        awaitPiece();
    }
    void resume(const Drawing& rows, _SHAPE_INDEX shape) {
        saveGame(rows, shape);
        begin();
    }

    void awaitPiece() {
        const int step = game()->mStep;
        ASSERT_TRUE(advanceUntil([&] { return game()->mStep > step; }, 30));
        expectBlocksShown();
    }
    void await(const std::string& name) {
        ASSERT_TRUE(advanceUntil([&] { return find(name) != nullptr; }, 30)) << name;
        advance(0.5f);
    }
    void pauseGame() {
        pressBack();
        await("pauselayer");
    }

    /// Every block of the well has its sprite, in its colour and its place, and there are no others.
    void expectBlocksShown() const {
        const Well& well = game()->well();
        std::map<int, std::string> expected, actual;
        for (const Cell cell : well.filledCells())
            expected[well.indexOf(cell)] = blockPicture(well.at(cell) - 1);
        for (const engine::Sprite* sprite : shown<engine::Sprite>()) {
            if (sprite->parent()->parent() == game() && sprite->tag() != engine::kNoTag)
                actual[well.indexOf(game()->positionToPos(sprite->position()))] += sprite->picture();
        }
        EXPECT_EQ(actual, expected);
    }
};
