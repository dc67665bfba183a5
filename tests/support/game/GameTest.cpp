/*
 * Takes a test through the application's real start-up and feeds the game its random numbers. The
 * steps build on each other: opening a screen boots, booting starts the application, and two flags
 * keep either from happening twice. Launching sets the boot flag too, so a later boot leaves the
 * launch scene in place.
 */
#include "tests/support/game/GameTest.h"

#include "app/StartUp.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/ModeScreens.h"
#include "tests/support/Folders.h"

using namespace engine;

namespace support {

HeadlessGame::HeadlessGame(Size frame) : Driver(frame) {
    kz::setRandomSource([this] { return draw(); });
}

HeadlessGame::~HeadlessGame() {
    // The source calls into this object, so it must not outlive it.
    kz::setRandomSource({});
}

void HeadlessGame::start() {
    if (!std::exchange(mStarted, true))
        mApplication.onLaunch();
}

void HeadlessGame::launch() {
    start();
    // The launch scene runs the preload itself.
    mBooted = true;
    step(0);
}

void HeadlessGame::boot() {
    if (std::exchange(mBooted, true))
        return;
    start();
    kz::preLoad();
    openScene();
}

void HeadlessGame::skipTutorials() {
    boot();
    GameData& data = gameData();
    data.tetrisData.guideDone = data.oneZeroData.guideDone = data.startData.guideDone = true;
    data.angleData.guideDone = data.fillGuideDone = data.tetrisModelData.guideDone = true;
    data.dailyClickDay = data.today;
}

void HeadlessGame::openMenu() {
    open(MainScene::createScene);
}

void HeadlessGame::open(const std::function<Scene*()>& createScene) {
    boot();
    stage().replaceScene(createScene());
    step(0);
}

void HeadlessGame::openMode(GameMode mode) {
    // Opening boots as well, but the settings below have to come after the boot and before the
    // scene is made.
    boot();
    gameData().gameMode = mode;
    gameData().controlType = GameData::kTapToPlace;
    gameData().isGuiding = false;
    open([mode] { return createModeScene(mode); });
}

bool HeadlessGame::isOnMenu() const {
    return find<MainScene>("mainlayer") != nullptr;
}

std::string HeadlessGame::textOf(std::string_view path) const {
    const auto* label = find<TextNode>(path);
    return label ? label->text() : "";
}

SaveBlock HeadlessGame::savedBlock() {
    SaveBlock block;
    EXPECT_TRUE(block.loadBytes(readDataFile("savadata.dat"))) << "There is no whole save file";
    return block;
}

// Scripted draws run out first: after a script of 3 and 5, the third draw is the generator's. Both
// kinds are counted. The generator's values stay below 2^31, so the cast keeps them positive.
int HeadlessGame::draw() {
    ++mDrawCount;
    if (mScripted.empty())
        return static_cast<int>(mGenerator());
    const int next = mScripted.front();
    mScripted.pop_front();
    return next;
}

} // namespace support
