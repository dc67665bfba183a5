#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Hands touches and keys to the listeners of the trees on the stage.
class Dispatcher {
public:
    /// The roots are given from the back to the front.
    void touch(std::span<Node* const> roots, TouchPhase phase, Vec2 location);
    void releaseKey(std::span<Node* const> roots, Key key);

    /// Cancels the touch under way for everybody but `keeper`.
    void keepTouchFor(const Node* keeper);

private:
    /// A listener that has accepted the touch under way.
    struct Claim {
        Weak<Node> node;
        std::shared_ptr<TouchListener> listener;
    };

    static void collectListeners(Node& node, std::vector<Ref<Node>>& backToFront);
    static std::vector<Ref<Node>> listenersFromTheFront(std::span<Node* const> roots);
    static bool stillListens(const Claim& claim);

    void begin(std::span<Node* const> roots, Vec2 location);
    void tell(const Claim& claim, TouchPhase phase) const;

    Touch mTouch;
    std::vector<Claim> mClaims;
};

} // namespace engine
