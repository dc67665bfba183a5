#pragma once

#include "engine/scene/Layer.h"
#include "game/pieces/Shapes.h"

#include <array>

enum class _GAME_STATE {
    Running = 0,
    Busy = 1, ///< A chain of actions is under way, and the mode ignores input.
    Paused = 2,
    Failed = 3,
    Won = 4,
};

enum class _TOUCH_STATE {
    Free = 0,
    Locked = 1, ///< A move is being played out.
};

/// What every mode's manager is to the screen that hosts it: fields to poll, and four operations to drive it by.
class BaseManage : public engine::Layer {
public:
    /// The manager of the game on the screen; null when none is being played.
    [[nodiscard]] static BaseManage* current();

    using Layer::run;

    /// Called once the manager has been added to its screen.
    virtual void run() = 0;
    /// Play goes on after a page has closed, unless the game has ended under the page.
    virtual void start() = 0;
    /// The pause page has opened. Only the state changes: actions and timers go on, and test it.
    void pause() override { setPlayState(_GAME_STATE::Paused); }
    /// The player has paid for another chance after losing.
    virtual void Resurrection() = 0;

    /// The screen's rotate button has been pressed.
    virtual void onRotateButton() {}
    /// The seconds left in a mode that is played against the clock.
    [[nodiscard]] virtual int gettimeNumber() const { return 0; }

    /// Whether the game has been lost or won, and waits for its screen to show that.
    [[nodiscard]] bool hasEnded() const { return mState == _GAME_STATE::Failed || mState == _GAME_STATE::Won; }
    /// Moves a game in play to another state. A game that has ended keeps its end, whatever page closes over it in
    /// the meantime: only a revive or a new game, which set the state themselves, bring it back into play.
    void setPlayState(_GAME_STATE state) {
        if (!hasEnded())
            mState = state;
    }

    [[nodiscard]] virtual int getDiamond() const { return mDiamond; }
    virtual void setDiamond(int diamonds) { mDiamond = diamonds; }
    [[nodiscard]] virtual _TOUCH_STATE getTouchState() const { return mTouchState; }
    virtual void setTouchState(_TOUCH_STATE state) { mTouchState = state; }

    _GAME_STATE mState = _GAME_STATE::Running;
    int mScore = 0;
    int mTarget = 0; ///< The score that ends the level.
    int mLevel = 0;
    int mStep = 0;                          ///< Pieces dealt so far in the falling-block modes,
    std::array<_SHAPE_INDEX, 3> mNextBox{}; ///< and the coming ones, the next first.
    int mDiamond = 0;
    _TOUCH_STATE mTouchState = _TOUCH_STATE::Free;
};

namespace kz {

/// Lets a falling-block game, which holds still for the ad after a level, go on when that ad has closed.
void winAdCb();

} // namespace kz
