// The whole game without a window or a Java VM: the real start-up, the built resources, seeded draws, and videos that
// wait for the test. A missing resource or text key fails the test.
//
//     class Hexagon : public support::GameTest {};
//
//     TEST_F(Hexagon, ScoresADrop) {
//         skipTutorials();
//         auto* game = play<AngleManage>(GameMode::Hexagon);
//         drag(...);
//
// A test that needs files, settings or a VM in place before the start-up sees to them before its first call here.
#pragma once

#include "app/GameApplication.h"
#include "game/pieces/BaseManage.h"
#include "game/toolkit/Toolkit.h"
#include "tests/support/ad/FakeAds.h"
#include "tests/support/engine/Driver.h"

#include <gmock/gmock.h>

#include <deque>
#include <random>

namespace support {

class HeadlessGame : public engine::testing::Driver {
public:
    explicit HeadlessGame(engine::Size frame = engine::View::kDefaultFrame);
    ~HeadlessGame();

    // Starting. Each of these does what comes before it, unless that has been done.

    /// Runs the start-up hook, so that the launch scene is on the stage.
    void launch();
    /// Runs the preload at once, and leaves an empty scene on the stage.
    void boot();
    /// Makes the player one who has seen every tutorial and has signed in today.
    void skipTutorials();
    void openMenu();
    /// Puts a screen on the stage: `open(OneZeroScene::createScene)`.
    void open(const std::function<engine::Scene*()>& createScene);
    /// Opens a mode as its menu button would, and gives its manager.
    template <typename Manager = BaseManage>
    Manager* play(GameMode mode) {
        openMode(mode);
        return manager<Manager>();
    }

    /// The manager of the game on the stage, which a restart replaces.
    template <typename Manager = BaseManage>
    [[nodiscard]] Manager* manager() const {
        return find<Manager>(kz::kManagerName);
    }
    [[nodiscard]] bool isOnMenu() const;
    /// The text of the label at `path`; empty when there is none.
    [[nodiscard]] std::string textOf(std::string_view path) const;
    /// Whether a shown label holds the localised text of `key`, as a toast does.
    [[nodiscard]] bool showsKey(const std::string& key) const { return showsText(kzTTFLabel::getStringByKey(key)); }

    // The game's random draws.

    void seed(unsigned value) { mGenerator.seed(value); }
    /// These come next, before any from the generator.
    void scriptDraws(std::initializer_list<int> draws) { mScripted.insert(mScripted.end(), draws); }
    [[nodiscard]] int drawCount() const { return mDrawCount; }

    /// What "savadata.dat" holds now.
    [[nodiscard]] static SaveBlock savedBlock();

    FakeAds& ads = FakeAds::install();

private:
    void start();
    void openMode(GameMode mode);
    int draw();

    GameApplication mApplication;
    bool mStarted = false;
    bool mBooted = false;
    std::minstd_rand mGenerator;
    std::deque<int> mScripted;
    int mDrawCount = 0;
};

class GameTest : public ::testing::Test, public HeadlessGame {
protected:
    using HeadlessGame::HeadlessGame;
};

} // namespace support
