/*
 * Carries touches and key releases to the listeners of the node trees, front to back. A touch is
 * offered once, when it begins; the listeners that accept it are kept as claims, and only they
 * hear of its moves and its end. Handlers may change the tree, the listeners or the claims while
 * they run, so the loops go over copies and check again before each touch call.
 */
#include "engine/scene/Dispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// A node is not its own ancestor.
bool isAncestor(const Node& candidate, const Node* node) {
    return node && (node->parent() == &candidate || isAncestor(candidate, node->parent()));
}

} // namespace

// Follows the drawing order and relies on the children being sorted by z. Children at -1, 0 and 2
// give -1, the node itself, 0, 2; the caller reverses this to have the front first. The references
// keep nodes alive if a handler removes them.
void Dispatcher::collectListeners(Node& node, std::vector<Ref<Node>>& backToFront) {
    auto next = node.mChildren.begin();
    for (; next != node.mChildren.end() && (*next)->zOrder() < 0; ++next)
        collectListeners(**next, backToFront);
    if (!node.mTouchListeners.empty() || !node.mKeyListeners.empty())
        backToFront.push_back(retain(&node));
    for (; next != node.mChildren.end(); ++next)
        collectListeners(**next, backToFront);
}

std::vector<Ref<Node>> Dispatcher::listenersFromTheFront(std::span<Node* const> roots) {
    std::vector<Ref<Node>> nodes;
    for (Node* root : roots)
        collectListeners(*root, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

bool Dispatcher::stillListens(const Claim& claim) {
    const Node* node = claim.node.get();
    return node && node->isOnStage() && std::ranges::count(node->mTouchListeners, claim.listener) > 0;
}

void Dispatcher::touch(std::span<Node* const> roots, TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // Cancels claims left over from a touch whose end never came.
        keepTouchFor(nullptr);
        begin(roots, location);
        return;
    }
    mTouch.previous = std::exchange(mTouch.location, location);
    if (phase != TouchPhase::Moved) {
        // The claims are emptied first, so a handler that calls `keepTouchFor` finds nothing left
        // to cancel.
        for (const Claim& claim : std::exchange(mClaims, {}))
            tell(claim, phase);
        return;
    }
    for (const Claim& claim : std::vector(mClaims)) {
        // An earlier handler may have given the touch to one node by `keepTouchFor`. Those already
        // cancelled must not hear of the move.
        if (std::ranges::count(mClaims, claim.listener, &Claim::listener) > 0)
            tell(claim, phase);
    }
}

void Dispatcher::begin(std::span<Node* const> roots, Vec2 location) {
    mTouch = {location, location, location};
    const Node* swallower = nullptr;
    for (const Ref<Node>& node : listenersFromTheFront(roots)) {
        for (const auto& listener : std::vector(node->mTouchListeners)) {
            const Claim claim{node.get(), listener};
            // Once a listener has swallowed the touch, only ancestors of its node that watch their
            // descendants are still asked. A list can thus follow a touch on a button inside it,
            // while a sibling behind the button hears nothing.
            const bool reaches = !swallower || (listener->watchesDescendants && isAncestor(*node, swallower));
            if (!reaches || !stillListens(claim) || !listener->began || !listener->began(mTouch))
                continue;
            mClaims.push_back(claim);
            if (listener->swallows)
                swallower = node.get();
        }
    }
}

// Cancels the claims of all nodes but the keeper; null cancels every one.
void Dispatcher::keepTouchFor(const Node* keeper) {
    for (const Claim& claim : std::exchange(mClaims, {})) {
        if (keeper && claim.node.get() == keeper)
            mClaims.push_back(claim);
        else
            tell(claim, TouchPhase::Cancelled);
    }
}

void Dispatcher::tell(const Claim& claim, TouchPhase phase) const {
    const TouchListener& listener = *claim.listener;
    const auto& function = phase == TouchPhase::Moved   ? listener.moved
                           : phase == TouchPhase::Ended ? listener.ended
                                                        : listener.cancelled;
    // A listener that was removed, or whose node left the stage, is not told even of the
    // cancelling.
    if (function && stillListens(claim))
        function(mTouch);
}

void Dispatcher::releaseKey(std::span<Node* const> roots, Key key) {
    for (const Ref<Node>& node : listenersFromTheFront(roots)) {
        for (const auto& listener : std::vector(node->mKeyListeners)) {
            // Checked before each listener, since the one before may have taken the node off the
            // stage.
            if (!node->isOnStage())
                break;
            if (listener->released)
                listener->released(key);
            // This stops the key even when the listener has no function to call.
            if (listener->swallows)
                return;
        }
    }
}

} // namespace engine
