/*
 * Plays the game with random habits, looking for states it should never reach. Every action picks
 * one habit by weight and carries it out, mostly through the driver's touches and keys; afterwards
 * the stocks are checked, and every so often whether the game still takes moves. Habits may leave
 * a finger down, a page open or a video playing, so each one looks at the game afresh instead of
 * counting on what the last one did. Finding the way out uses the same habits to get back to the
 * menu.
 */
#include "tests/support/game/RandomPlayer.h"

#include "game/modes/common/GroupManage.h"
#include "game/modes/common/TutorialShade.h"
#include "game/modes/drag/TrayManage.h"

using namespace engine;

namespace support {

void RandomPlayer::play(int actions) {
    constexpr int kBetweenLockChecks = 60, kStayOnMenu = 6;
    // Stops at the first failure, so that the actions after it do not bury it in further reports.
    for (int action = 1; action <= actions && !::testing::Test::HasFailure(); ++action) {
        if (mGame.isOnMenu() && mChance.oneIn(kStayOnMenu) && !kz::isPageOpen())
            mOpenGame();
        act();
        checkStocks();
        if (action % kBetweenLockChecks == 0)
            checkNotLocked();
    }
}

void RandomPlayer::act() {
    // The weights are relative. With no page and no video they add up to 215, of which a move has
    // 120; an open page turns this round, with 10 for a move and 60 for a button out of 155. A
    // weight of 0 rules a habit out, which the video needs, since ending one that is not playing
    // fails the test.
    const std::pair<int, std::function<void()>> habits[] = {
        {isPageShown() ? 10 : 120, [this] { makeAMove(); }},
        {isPageShown() ? 60 : 10, [this] { pressAButton(); }},
        {50, [this] { wait(); }},
        {8, [this] { followTheHand(); }},
        {10, [this] { mGame.tap(anyPoint()); }},
        {5, [this] { mGame.drag(anyPoint(), anyPoint()); }},
        {3, [this] { mGame.press(anyPoint()); }},
        {2, [this] { mGame.release(); }},
        {4, [this] { mGame.pressBack(); }},
        {mGame.ads.playingVideo().empty() ? 0 : 60, [this] { dealWithVideo(); }},
        {1, [this] { goToTheBackground(); }},
        {2, [this] { hurryTheRewards(); }},
    };
    int total = 0;
    for (const auto& habit : habits)
        total += habit.first;
    int roll = mChance.below(total);
    for (const auto& [weight, habit] : habits) {
        // The first habit to bring the roll below zero is taken. Without a page, a roll of 125
        // leaves 5 after the move's 120 and -5 after the button's 10, so a button is pressed. A
        // weight of 0 cannot change the sign.
        if ((roll -= weight) < 0)
            return habit();
    }
}

Vec2 RandomPlayer::anyPoint() {
    return {mChance.below(static_cast<int>(visibleSize().width)),
            mChance.below(static_cast<int>(visibleSize().height))};
}

void RandomPlayer::makeAMove() {
    if (const auto* groups = mGame.manager<GroupManage>(); groups && groups->chessCanEliminate()) {
        std::vector<Cell> cells = groups->board().filledCells();
        std::erase_if(cells, [groups](Cell cell) { return !groups->singelCanEliminate(cell); });
        // Picking needs at least one cell, and relies on the manager's word above that some group
        // can still go.
        mGame.tap(groups->posToposition(mChance.pick(cells)));
    } else if (mGame.manager<TrayManage>()) {
        dragAPiece();
    } else {
        mGame.tap(anyPoint());
    }
}

void RandomPlayer::dragAPiece() {
    constexpr int kPlacesTried = 200;
    // Held weakly because the frames that follow the press and the move may destroy the manager.
    // It is tested after them, and no further frame passes until the place is chosen.
    const Weak<TrayManage> tray = mGame.manager<TrayManage>();
    const int slot = mChance.below(TrayManage::kSlots);
    const Vec2 start = tray->slotPoint(slot);
    mGame.press(start);
    mGame.moveTo(start);
    const auto* piece = tray ? tray->childByTag<TrayPiece>(TrayManage::kTrayTag + slot) : nullptr;
    for (int tries = 0; piece && tries < kPlacesTried; ++tries) {
        if (const Vec2 place = anyPoint(); !tray->getFillBlack(piece, place).empty()) {
            // The piece does not lie exactly under the finger, so the finger goes as far as the
            // piece has to. With the finger at height 100, the piece at 160 and the place at 400,
            // it moves to 340.
            mGame.moveTo(start + place - piece->position());
            break;
        }
    }
    mGame.release();
}

void RandomPlayer::pressAButton() {
    // Of a page's buttons and those beneath it, the last few are the page's.
    constexpr std::size_t kFrontButtons = 6;
    std::vector<Node*> buttons = mGame.shown();
    // Besides buttons and menu items, this keeps nodes whose name is "prop" and one more
    // character.
    std::erase_if(buttons, [](Node* node) {
        return !dynamic_cast<Button*>(node) && !dynamic_cast<MenuItem*>(node) &&
               !(node->name().size() == 5 && node->name().starts_with("prop"));
    });
    // The nodes come from back to front, so of 10 buttons the first 4 are dropped. One time in
    // four they all stay, so that those behind the page are tried too.
    if (buttons.size() > kFrontButtons && isPageShown() && !mChance.oneIn(4))
        buttons.erase(buttons.begin(), buttons.end() - kFrontButtons);
    if (!buttons.empty())
        mGame.tap(HeadlessGame::middleOf(mChance.pick(buttons)));
}

void RandomPlayer::followTheHand() {
    if (const std::vector<handNode*> hands = mGame.shown<handNode>(); !hands.empty())
        mGame.tap(HeadlessGame::middleOf(mChance.pick(hands)));
    else
        followTheDraggingHand();
}

void RandomPlayer::followTheDraggingHand() {
    // The hand rests where its drag starts and where it ends, slides from the one to the other and jumps back.
    constexpr float kOneGesture = 2.1f;
    constexpr std::string_view kDraggingHand = "animation/tupian/ybb.png";
    const TutorialShade* shade = TutorialShade::current();
    const auto isTheHand = [shade](const Sprite* sprite) {
        return sprite->parent() == shade && sprite->picture() == kDraggingHand;
    };
    // One position for each frame, for 126 frames at most. The wait ends early when the hand
    // disappears, and at once when there is none, which leaves this empty.
    std::vector<Vec2> seen;
    (void)mGame.advanceUntil(
        [&] {
            const std::vector<Sprite*> sprites = mGame.shown<Sprite>();
            const auto hand = std::ranges::find_if(sprites, isTheHand);
            if (hand != sprites.end())
                seen.push_back((*hand)->position());
            return hand == sprites.end();
        },
        kOneGesture);
    // Where it jumps back, it leaves the end for the start.
    const auto stride = [&seen](std::size_t at) { return (seen[at] - seen[at - 1]).length(); };
    std::size_t jump = 0;
    // Takes the longest stride between two frames for the jump back. Heights of 0, 10, 20, 30, 0
    // give strides of 10, 10, 10 and 30, so the jump is at index 4: the drag starts at 0, found
    // there, and ends at 30, found just before. Index 0 stands for no jump yet, as it has no
    // stride.
    for (std::size_t at = 1; at < seen.size(); ++at) {
        if (jump == 0 || stride(at) > stride(jump))
            jump = at;
    }
    if (jump == 0)
        return;
    const Vec2 from = seen[jump], to = seen[jump - 1];
    mGame.press(from);
    mGame.moveTo(from);
    // The hand shows where the piece goes, and the finger holds the piece below that.
    const TrayPiece* held = nullptr;
    if (const TrayManage* tray = mGame.manager<TrayManage>()) {
        for (int slot = 0; slot < TrayManage::kSlots; ++slot) {
            const auto* piece = tray->childByTag<TrayPiece>(TrayManage::kTrayTag + slot);
            // The piece nearest to the finger is taken for the one being held.
            if (piece && (!held || (piece->position() - from).length() < (held->position() - from).length()))
                held = piece;
        }
    }
    mGame.moveTo(held ? from + to - held->position() : to);
    mGame.release();
}

void RandomPlayer::dealWithVideo() {
    // Watching to the end is twice as likely as closing early, so both outcomes turn up.
    if (!mGame.ads.playingVideo().empty())
        mChance.oneIn(3) ? mGame.ads.closeVideoEarly() : mGame.ads.finishVideo();
}

void RandomPlayer::wait() {
    const float seconds = mChance.pick(std::array{0.05f, 0.1f, 0.3f, 0.6f, 1.5f});
    // Now and then the machine stalls, and all of it passes in one frame.
    mChance.oneIn(6) ? mGame.step(seconds) : mGame.advance(seconds);
}

void RandomPlayer::goToTheBackground() {
    stage().keepTouchFor(nullptr);
    Application::current()->onBackground();
    // A playing video ends while the game is still in the background, before it is told to come
    // back.
    dealWithVideo();
    mGame.advance(1);
    Application::current()->onForeground();
}

void RandomPlayer::hurryTheRewards() {
    GameData& data = gameData();
    // Only lowers a value, and to 1 instead of 0, so that running out is left to the game itself.
    for (int* seconds : {&data.startData.hongbaoTime, &data.angleData.hongbaoTime, &data.tetrisModelData.hongbaoTime})
        *seconds = std::min(*seconds, 1);
}

void RandomPlayer::checkStocks() const {
    EXPECT_GE(gameData().diamondNum, 0);
    for (int prop = 0; prop < GameData::kLimitPropKinds; ++prop) {
        EXPECT_GE(gameData().propNum[prop], 0);
        EXPECT_GE(gameData().getLimitPropNum(prop), 0);
    }
}

bool RandomPlayer::isPageShown() const {
    // A black layer over the whole screen counts as a page too. Its colour is compared without its
    // own alpha, so a half-transparent one is recognised as well.
    return kz::isPageOpen() || !mGame.shown<TutorialShade>().empty() ||
           std::ranges::any_of(mGame.shown<ColorLayer>(), [](const Node* layer) {
               return layer->opacity() > 0 && layer->color().withAlpha(kOpaque) == kBlack &&
                      layer->size() == visibleSize();
           });
}

void RandomPlayer::checkNotLocked() {
    constexpr float kLongestChain = 40;
    // A finger still down or a video still playing could hold the game up rightly, so both are
    // ended before the wait.
    mGame.release();
    dealWithVideo();
    const auto canGoOn = [this] {
        const BaseManage* game = mGame.manager();
        // Without a manager there is nothing to lock. The failure message below depends on this:
        // when the wait fails there was a manager, so its state can be read.
        return !game || isPageShown() ||
               (game->mState == _GAME_STATE::Running && game->mTouchState == _TOUCH_STATE::Free);
    };
    ASSERT_TRUE(mGame.advanceUntil(canGoOn, kLongestChain))
        << "locked in mode " << static_cast<int>(gameData().gameMode) << ", state "
        << static_cast<int>(mGame.manager()->mState);
}

void RandomPlayer::findTheWayOut() {
    constexpr int kTries = 600;
    // No single step has to work. Going back, pressing buttons, following a tutorial's hand and
    // making moves take turns until the menu shows.
    for (int tries = 0; tries < kTries && !mGame.isOnMenu(); ++tries) {
        dealWithVideo();
        mGame.pressBack();
        mGame.advance(0.4f);
        pressAButton();
        // A tutorial may have to be played through.
        followTheHand();
        mChance.oneIn(4) ? mGame.tap(anyPoint()) : makeAMove();
    }
    EXPECT_TRUE(mGame.isOnMenu()) << "no way out of mode " << static_cast<int>(gameData().gameMode);
}

} // namespace support
