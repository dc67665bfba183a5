#pragma once

#include "engine/actions/Easing.h"

#include <functional>
#include <optional>

namespace engine {

class Node;

/// A recipe for something that a node does over time. It is a plain value: it can be kept, copied and run on any
/// number of nodes with `Node::run`.
class Action {
public:
    /// One performance of an action.
    struct Run {
        Node& node;
        /// Set when the action is stopped from inside one of its own callbacks.
        const bool& stopped;
    };
    /// Moves a performance on by some seconds. Once it is over, gives the seconds that it did not use.
    using Advance = std::function<std::optional<float>(float seconds)>;
    using Start = std::function<Advance(Run)>;

    /// Does nothing and takes no time.
    Action();
    explicit Action(Start start) : mStart(std::move(start)) {}

    [[nodiscard]] Advance start(Run run) const { return mStart(run); }

private:
    Start mStart;
};

/// An action that changes something smoothly, and so can be eased.
class Tween : public Action {
public:
    /// Shows the change at a share of the way, from 0 to 1.
    using Apply = std::function<void(float share)>;
    /// Notes where the node starts from.
    using Begin = std::function<Apply(Node&)>;

    Tween(float seconds, Begin begin, Easing easing = {});

    [[nodiscard]] Tween eased(Easing easing) const { return {mSeconds, mBegin, easing}; }

private:
    float mSeconds;
    Begin mBegin;
};

} // namespace engine
