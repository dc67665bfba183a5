/*
 * Shows the levels as a grid of buttons in a scrolling list and starts the one that is tapped. The
 * stored progress, brought into range first, decides how each tile looks, whether it can be played
 * and where the list opens. A tap on an open level hands its number to tgLevelManager and switches
 * to the game, where TgLevelScene picks it up.
 */
#include "game/modes/levelmap/TgLevel.h"

#include "game/modes/levelmap/tgLevelManager.h"
#include "game/pages/PageParts.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLevelCount = tgLevelManager::kLevelCount;
// The division drops a remainder, so the number of levels has to be a multiple of the columns for
// the container to hold every row.
constexpr int kColumns = 5, kRows = kLevelCount / kColumns;
constexpr Size kPitch{116, 126};
constexpr float kMargin = 14;
constexpr int kLockedOpacity = 130;

Vec2 tilePlace(int level) {
    // Levels read from left to right and from the top down, while y grows upwards. Level 1 lies in
    // column 0 of the top row, level 7 in column 1 of the row below it.
    const Vec2 cell((level - 1) % kColumns, kRows - 1 - (level - 1) / kColumns);
    return Vec2(cell.x * kPitch.width, cell.y * kPitch.height) + kPitch.center();
}

} // namespace

void TgLevel::open() {
    runningScene()->add(create(), {.z = kz::kPageZ, .tag = kz::kPageTag});
}

bool TgLevel::init() {
    const int stored = gameData().getTgLevelPost();
    mCleared = std::clamp(stored, 0, kLevelCount);
    // The win page counts a level only when it follows the stored progress, which must therefore be in range.
    if (mCleared != stored)
        gameData().setTgLevelPost(mCleared);
    swallowTouches();
    const Layout* layout = add(Layout::createFullScreen("animation/tgLevel.csb"));
    if (auto* progress = layout->part<Label>("progress"))
        progress->setText(
            kzTTFLabel::getNameByInt(kzTTFLabel::getStringByKey("tglevel_cleared"), mCleared, kLevelCount));
    if (Node* frame = layout->part("list"))
        addList(frame);
    pages::closeOnTap(this, "Button_cha");
    return true;
}

void TgLevel::addList(Node* frame) const {
    ScrollView* list =
        frame->add(ScrollView::create(frame->size() + Size(kMargin, kMargin) * -2), {.at = Vec2(kMargin, kMargin)});
    list->container()->setSize({kColumns * kPitch.width, kRows * kPitch.height});
    for (int level = 1; level <= kLevelCount; ++level)
        list->container()->add(createTile(level),
                               {.at = tilePlace(level), .name = kzTTFLabel::getNameByInt("level%d", level)});
    // With every level cleared there is no next one, so the list opens at the last.
    list->centerOn(tilePlace(std::min(mCleared + 1, kLevelCount)).y);
}

Button* TgLevel::createTile(int level) const {
    // With 12 levels cleared, 13 is the next one and 14 onwards are locked. Levels 1 to 12 can be
    // played again.
    const bool isNext = level == mCleared + 1, isLocked = level > mCleared + 1;
    Button* tile = Button::create(isLocked ? "levels/locked.png" : (isNext ? "levels/next.png" : "levels/cleared.png"));
    const char* digits = isLocked ? "animation/Tglevel/number_02.png" : "animation/Tglevel/number_01.png";
    Node* number = tile->add(kzAtlasLabel::createWithInt(level, digits), {.at = tile->size().center() + Vec2(0, 14)});
    number->setScale(0.9f);
    number->setOpacity(isLocked ? kLockedOpacity : kOpaque);
    if (isNext)
        pages::pulse(tile, 1.06f, 1);

    tile->onClick([level, isLocked] {
        kzMusic::playTap();
        isLocked ? Toast::makeText("tglevel_locked")->show() : startLevel(level);
    });
    return tile;
}

void TgLevel::startLevel(int level) {
    Logic::openAd("banner");
    Logic::closeAd("mini_video");
    // The level must be set before the game is shown, because TgLevelScene::init() reads it from
    // the manager.
    tgLevelManager::getInstance()->level = level;
    gameData().gameMode = GameMode::Levels;
    appLinks().showGame();
}
