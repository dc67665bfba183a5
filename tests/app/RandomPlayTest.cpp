/*
 * Plays each listed game with random actions, starting from three different states, and checks
 * that it can be left again. The fixture's chance supplies the seed, the level and the mutations,
 * and the player gets a callback to open the same game anew. The first two tests also compare live
 * objects and looping sounds around the game. The third reloads altered save files before each
 * round and relies on failures raised during play.
 */
#include "game/modes/drag/OneZeroScene.h"
#include "game/modes/levelmap/tgLevelManager.h"
#include "tests/support/Folders.h"
#include "tests/support/game/RandomPlayer.h"

using namespace engine;

namespace {

struct Game {
    const char* name;
    GameMode mode;
    /// For a game that has the mode's number but a screen of its own.
    Scene* (*createScene)() = nullptr;
};

/// A failure names the game, beside the seed.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

// The name becomes the end of the test's name, so each must be unique and hold only letters,
// digits and underscores. Square and OneZero share one mode, so the mode cannot tell the cases
// apart.
constexpr Game kGames[] = {
    {"Stars", GameMode::Stars},
    {"Levels", GameMode::Levels},
    {"Hexagon", GameMode::Hexagon},
    {"Square", GameMode::Square},
    {"OneZero", GameMode::Square, OneZeroScene::createScene},
    {"FillUp", GameMode::FillUp},
    {"Falling", GameMode::Falling},
    {"FallingButtons", GameMode::FallingButtons},
};

class RandomPlay : public support::GameTest, public ::testing::WithParamInterface<Game> {
protected:
    RandomPlay() { seed(chance.below(RAND_MAX)); }

    void openGame() {
        tgLevelManager::getInstance()->level = 1 + chance.below(12);
        if (!GetParam().createScene) {
            play(GetParam().mode);
            return;
        }
        // This path does not go through play(), so the mode is set by hand, before the scene is
        // created.
        gameData().gameMode = GetParam().mode;
        open(GetParam().createScene);
    }

    void playAndLeaveNothingBehind(int actions) {
        // The same kind of scene is opened and stepped before both counts, so a difference comes
        // from what the game left alive.
        openScene();
        step();
        const int objectsBefore = Object::liveCount();
        openGame();
        player.play(support::Chance::rounds(actions));
        player.findTheWayOut();
        EXPECT_FALSE(gameData().isGuiding);
        openScene();
        step();
        EXPECT_EQ(Object::liveCount(), objectsBefore);
        EXPECT_THAT(loopingSounds(), ::testing::IsEmpty());
    }

    support::Chance chance;
    // Built from chance, which therefore has to be declared above it.
    support::RandomPlayer player{*this, chance, [this] { openGame(); }};
};

INSTANTIATE_TEST_SUITE_P(, RandomPlay, ::testing::ValuesIn(kGames), [](const auto& game) { return game.param.name; });

TEST_P(RandomPlay, FromAFirstStart) {
    boot();
    playAndLeaveNothingBehind(500);
}

TEST_P(RandomPlay, WithManyDiamonds) {
    skipTutorials();
    gameData().diamondNum = 100000;
    playAndLeaveNothingBehind(700);
}

TEST_P(RandomPlay, FromAMutatedSave) {
    skipTutorials();
    openGame();
    player.play(60);
    const std::string sound = gameData().toBytes();
    for (int round = 0; round < support::Chance::rounds(8) && !HasFailure(); ++round) {
        openScene();
        // This file is altered from the bytes taken before the loop, so its changes do not add up.
        // The second file is read back from disk, so changes to it may carry over from round to
        // round.
        support::writeDataFile("savadata.dat", chance.mutatedNumbers(sound));
        support::writeDataFile("savadata2.dat", chance.mutated(support::readDataFile("savadata2.dat")));
        gameData().loadSaveFile();
        gameData().beginDay(std::time(nullptr));
        gameData().isGuiding = false;
        openGame();
        advance(3.5f);
        player.play(60);
    }
}

} // namespace
