// A node's tree, its life on the stage, and its listeners.

#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <deque>

namespace engine {

Node::~Node() {
    stopAllActions();
    if (mUpdates)
        mUpdates->stop();
    for (const Ref<Node>& node : mChildren)
        node->mParent = nullptr;
}

void Node::adopt(Node* child, const Placement& placement) {
    if (!child)
        return;
    assert(!child->mParent && "a node has one parent");
    child->mPosition = placement.at.value_or(child->mPosition);
    child->mZOrder = placement.z.value_or(child->mZOrder);
    child->mTag = placement.tag.value_or(child->mTag);
    if (!placement.name.empty())
        child->mName = placement.name;

    child->mParent = this;
    insertInOrder(retain(child));
    if (child->mDiscarded)
        child->revive();
    if (mOnStage)
        child->enter();
}

void Node::insertInOrder(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(mChildren, child->mZOrder, {}, &Node::mZOrder);
    mChildren.insert(place, std::move(child));
}

Ref<Node> Node::takeOut(const Node* child) {
    const auto found = std::ranges::find(mChildren, child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*found);
    mChildren.erase(found);
    return taken;
}

void Node::setZOrder(int z) {
    if (std::exchange(mZOrder, z) != z && mParent)
        mParent->insertInOrder(mParent->takeOut(this));
}

void Node::removeFromParent() {
    if (!mParent)
        return;
    addToReleasePool(std::exchange(mParent, nullptr)->takeOut(this));
    leave();
    discard();
}

void Node::removeChild(std::string_view name) {
    if (Node* node = firstChild(name))
        node->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* node = firstChild(tag))
        node->removeFromParent();
}

void Node::removeAllChildren() {
    for (const Ref<Node>& node : std::vector(mChildren))
        node->removeFromParent();
}

Node* Node::firstChild(std::string_view name) const {
    const auto found = std::ranges::find(mChildren, name, &Node::mName);
    return found == mChildren.end() ? nullptr : found->get();
}

Node* Node::firstChild(int tag) const {
    const auto found = std::ranges::find(mChildren, tag, &Node::mTag);
    return found == mChildren.end() ? nullptr : found->get();
}

Node* Node::descendant(std::string_view path) const {
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        const Node* first = descendant(path.substr(0, slash));
        return first ? first->descendant(path.substr(slash + 1)) : nullptr;
    }
    for (std::deque<const Node*> waiting{this}; !waiting.empty(); waiting.pop_front()) {
        if (Node* found = waiting.front()->firstChild(path))
            return found;
        for (const Ref<Node>& node : waiting.front()->mChildren)
            waiting.push_back(node.get());
    }
    return nullptr;
}

// The hooks may add and remove nodes, so these two walk a copy of the children.

void Node::enter() {
    if (std::exchange(mOnStage, true))
        return;
    if (mWantsUpdates)
        startUpdates();
    for (const Ref<Node>& node : std::vector(mChildren)) {
        if (node->mParent == this)
            node->enter();
    }
    onEnter();
}

void Node::leave() {
    if (!std::exchange(mOnStage, false))
        return;
    if (mUpdates)
        std::exchange(mUpdates, nullptr)->stop();
    for (const Ref<Node>& node : std::vector(mChildren))
        node->leave();
    onExit();
    for (const auto& function : std::vector(mLeavingCalls))
        function();
}

void Node::discard() {
    mDiscarded = true;
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& node : mChildren)
        node->discard();
}

void Node::revive() {
    mDiscarded = false;
    for (const Ref<Node>& node : mChildren)
        node->revive();
}

void Node::listen(TouchListener listener) {
    mTouchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::listen(KeyListener listener) {
    mKeyListeners.push_back(std::make_shared<KeyListener>(std::move(listener)));
}

void Node::swallowTouches() {
    listen(TouchListener{.began = [](const Touch&) { return true; }});
}

void Node::stopListening() {
    mTouchListeners.clear();
    mKeyListeners.clear();
}

} // namespace engine
