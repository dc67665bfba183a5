#pragma once

#include "game/modes/common/RandomPicks.h"
#include "game/modes/tapgroup/FillUpConfig.h"
#include "game/modes/tapgroup/FillUpRules.h"

#include <optional>
#include <utility>

namespace fillup {

/// The rules of Fill Up's ring. Clears in quick succession fill it a stage at a time; each stage that fills grants its
/// multiplier for a while and earns its prop block. A clear restarts the combo window, and a window that runs out
/// empties the ring. The last stage, once full, stays so until its multiplier runs out, and then the ring starts again.
/// The clock is the caller's: it ticks the multiplier and the combo once a second.
class Ring {
public:
    using Stages = std::array<FillUpStage, FillUpConfig::kStages>;
    static constexpr int kLastStage = FillUpConfig::kStages - 1;

    /// What a game saves of the ring.
    struct State {
        int stageIndex = 0;
        int stageDraw = 0; ///< Drawn from the stage's list, and only saved.
        int popCount = 0;  ///< Clears in the present stage.
        int multiple = 1;
        int multipleTime = 0;  ///< Seconds left of the multiplier,
        int eliminateTime = 0; ///< and of the combo window (-1 when none runs).
        bool barFull = false;  ///< The last stage is filled, and stays so while its multiplier lasts.
    };

    /// What a second of the multiplier has done.
    enum class Tick { Nothing, MultiplierEnded, RingRestarted };

    Ring() = default;
    Ring(const Stages& stages, const State& state) : mStages(stages), mState(state) {}
    /// The ring of a new game, whose combo window is open.
    [[nodiscard]] static Ring fresh(const Stages& stages, const Draw& draw);

    [[nodiscard]] const State& state() const { return mState; }
    [[nodiscard]] const FillUpStage& stage() const { return mStages.at(mState.stageIndex); }
    [[nodiscard]] int multiple() const { return mState.multiple; }
    [[nodiscard]] bool isFull() const { return mState.barFull; }
    /// How much of the ring is filled, in percent, with so many clears in the present stage.
    [[nodiscard]] int percentWith(int clears) const;
    [[nodiscard]] int percent() const { return percentWith(mState.popCount); }

    /// Counts a clear towards the present stage, unless the ring is full; says whether it did.
    bool countClear();
    /// Moves on when the present stage has its clears, and gives the stage that has filled.
    std::optional<int> fillStage();
    /// The prop block that a filled stage has earned, which is given once.
    std::optional<Prop> takeDrop() { return std::exchange(mDrop, std::nullopt); }

    void restartCombo();
    /// The combo is broken: the multiplier ends and the ring empties at once, though it counts as full until the
    /// caller has shown it emptying and calls `endRewind`. Gives the clears that it has lost.
    int breakCombo();
    void endRewind(const Draw& draw);
    /// Back to the first stage, empty.
    void restart();
    void drawFromStage(const Draw& draw);

    /// A second of the multiplier.
    Tick tickMultiplier();
    /// A second of the combo window; says whether that has broken the combo, which the caller then does.
    [[nodiscard]] bool tickCombo();

private:
    Stages mStages{};
    State mState;
    std::optional<Prop> mDrop;
};

} // namespace fillup
