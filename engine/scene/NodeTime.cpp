// A node's actions and updates.

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

class Node::ActionTask final : public Task {
public:
    ActionTask(Node* node, Action action, int tag) : Task(node), mAction(std::move(action)), mTag(tag) {}

    [[nodiscard]] bool isRunningAs(int tag) const { return !isStopped() && mTag == tag; }

    void advance(float seconds) override {
        if (!mAdvance)
            mAdvance = mAction.start({*owner(), isStopped()});
        if (mAdvance(seconds))
            stop();
    }

private:
    Action mAction;
    Action::Advance mAdvance;
    int mTag;
};

class Node::UpdateTask final : public Task {
public:
    using Task::Task;

    void advance(float seconds) override { owner()->update(seconds); }
};

void Node::run(Action action, int tag) {
    std::erase_if(mActions, [](const auto& task) { return task->isStopped(); });
    mActions.push_back(std::make_shared<ActionTask>(this, std::move(action), tag));
    scheduler().add(Task::Phase::Actions, mActions.back());
}

void Node::stopAction(int tag) {
    for (const auto& task : mActions) {
        if (task->isRunningAs(tag))
            task->stop();
    }
}

void Node::stopAllActions() {
    for (const auto& task : std::exchange(mActions, {}))
        task->stop();
}

bool Node::isRunningAction(int tag) const {
    return std::ranges::any_of(mActions, [tag](const auto& task) { return task->isRunningAs(tag); });
}

bool Node::hasActions() const {
    return !std::ranges::all_of(mActions, &Task::isStopped);
}

void Node::enableUpdates() {
    if (!std::exchange(mWantsUpdates, true) && mOnStage)
        startUpdates();
}

void Node::startUpdates() {
    mUpdates = std::make_shared<UpdateTask>(this);
    scheduler().add(Task::Phase::Updates, mUpdates);
}

} // namespace engine
