// The actions that are made of other actions, and those that take no time.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
inline namespace actions {
namespace {

using Steps = std::shared_ptr<const std::vector<Action>>;

/// Goes through the steps, a number of rounds or for ever.
class SequenceRun {
public:
    SequenceRun(Action::Run run, Steps steps, std::optional<int> rounds)
        : mRun(run), mSteps(std::move(steps)), mRoundsLeft(rounds) {}

    // Hands unused seconds on from step to step and from round to round within one call. With
    // delays of 0.1 and 0.3 and a frame of 0.25, the first leaves 0.15, and the second takes that
    // and goes on in the next frame. A count of zero or less gives all the seconds back at once.
    std::optional<float> operator()(float seconds) {
        while (!mRoundsLeft || *mRoundsLeft > 0) {
            // True only if no step is under way from an earlier call, since `finishRound` resets
            // `mNext` at the end of a round.
            const bool wholeRound = mNext == 0;
            const std::optional<float> left = finishRound(seconds);
            if (!left)
                return std::nullopt;
            if (mRoundsLeft)
                --*mRoundsLeft;
            // An endless round that takes no time has to wait for the next frame.
            const bool spinning = !mRoundsLeft && wholeRound && *left == seconds;
            // A stop keeps further rounds from beginning. An empty `mRoundsLeft` also counts as
            // different from 0, so an endless run ends here too, while a run with no rounds left
            // still returns its unused seconds.
            if (spinning || (mRun.stopped && mRoundsLeft != 0))
                return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::optional<float> finishRound(float seconds) {
        while (mCurrent || mNext < mSteps->size()) {
            // A step is started only when its turn comes, so a tween notes the state in which the
            // steps before it left the node.
            if (!mCurrent)
                mCurrent = (*mSteps)[mNext++].start(mRun);
            const std::optional<float> left = mCurrent(seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
            // Empty means that the next pass has to start another step.
            mCurrent = nullptr;
        }
        mNext = 0;
        return seconds;
    }

    Action::Run mRun;
    // Shared by all runs and copies of the action, and therefore const; what changes during a run
    // is kept in the run itself.
    Steps mSteps;
    std::optional<int> mRoundsLeft;
    std::size_t mNext = 0;
    Action::Advance mCurrent;
};

Action rounds(std::optional<int> count, std::vector<Action> steps) {
    return Action([count, shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Action::Run run) {
        return SequenceRun(run, shared, count);
    });
}

// Applies the effect on the first call and gives back all the seconds, so a following step can
// begin in the same frame.
Action instant(std::function<void(Node&)> effect) {
    return Action([effect = std::move(effect)](Action::Run run) {
        return [effect, run](float seconds) {
            effect(run.node);
            return std::optional(seconds);
        };
    });
}

} // namespace

Action sequence(std::vector<Action> steps) {
    return rounds(1, std::move(steps));
}

Action repeat(int times, Action action) {
    return rounds(times, {std::move(action)});
}

Action forever(Action action) {
    return rounds(std::nullopt, {std::move(action)});
}

Action together(std::vector<Action> parts) {
    return Action([parts = std::move(parts)](Action::Run run) {
        std::vector<Action::Advance> running;
        running.reserve(parts.size());
        // All parts start before any of them moves on, so they note the same state of the node.
        for (const Action& part : parts)
            running.push_back(part.start(run));
        return [running = std::move(running)](float seconds) mutable {
            // The part that ends last has the least time left, and that is what remains for the
            // next step. In a frame of 0.5, parts of 0.2 and 0.4 leave 0.3 and 0.1, so 0.1 is
            // given back. Parts that ended in earlier frames no longer count.
            float leastLeft = seconds;
            for (Action::Advance& part : running) {
                if (const std::optional<float> left = part(seconds)) {
                    leastLeft = std::min(leastLeft, *left);
                    // Only emptied here and erased after the loop, because erasing would upset the
                    // iteration.
                    part = nullptr;
                }
            }
            std::erase(running, nullptr);
            return running.empty() ? std::optional(leastLeft) : std::nullopt;
        };
    });
}

Action delay(float seconds) {
    // A tween that shows nothing, so it counts time and heeds a stop as other tweens do.
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> function) {
    // Calling an empty `std::function` would throw, so it is replaced by the action that does
    // nothing.
    return function ? instant([function = std::move(function)](Node&) { function(); }) : Action();
}

Action after(float seconds, std::function<void()> function) {
    // The analyser loses the callback's std::function on its way into the sequence's steps, which own and free it.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    return sequence(delay(seconds), call(std::move(function)));
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

} // namespace actions
} // namespace engine
