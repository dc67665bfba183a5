#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
struct Pen;

inline constexpr int kNoTag = -1;

/// Where a child goes and how it is found again. What is left out stays as the child has it.
struct Placement {
    std::optional<Vec2> at;
    std::optional<int> z;
    std::optional<int> tag;
    std::string name;
};

/// A length as a share of the parent's and an offset from there.
struct Length {
    float share = 0, offset = 0;

    [[nodiscard]] float of(float whole) const { return whole * share + offset; }
};

/// How a node from a layout file follows the size of its parent.
struct LayoutRule {
    std::optional<std::array<Length, 2>> position, size;
};

/// An element of the scene: a place, a size and children, with actions, timers and listeners that work while it is on
/// the stage. A child's position counts from the lower left corner of its parent.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    /// Called by `make`. A subclass declares its own, with whatever arguments it needs.
    bool init() { return true; }

    // The tree. Children are kept in drawing order: by z, then by arrival; those below 0 lie behind their parent.

    /// Returns the child; a null one is ignored.
    template <std::derived_from<Node> T>
    T* add(T* child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    template <std::derived_from<Node> T>
    T* add(T* child, int z) {
        return add(child, Placement{.z = z});
    }

    /// Also ends the actions and timers of the node and its descendants. Safe inside its own callbacks.
    void removeFromParent();
    /// These take the first direct child that matches, and do nothing when there is none.
    void removeChild(std::string_view name);
    void removeChildByTag(int tag);
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return mParent; }
    [[nodiscard]] const std::vector<Ref<Node>>& children() const { return mChildren; }

    /// The first direct child of that name or tag; null when there is none or it is not a `T`.
    template <typename T = Node>
    [[nodiscard]] T* child(std::string_view name) const {
        return dynamic_cast<T*>(firstChild(name));
    }
    template <typename T = Node>
    [[nodiscard]] T* childByTag(int tag) const {
        return dynamic_cast<T*>(firstChild(tag));
    }
    /// The same at any depth, nearer ones first. "panel/title" looks for each name below the one before.
    template <typename T = Node>
    [[nodiscard]] T* find(std::string_view path) const {
        return dynamic_cast<T*>(descendant(path));
    }

    [[nodiscard]] const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    [[nodiscard]] int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    [[nodiscard]] int zOrder() const { return mZOrder; }
    void setZOrder(int z);

    // Place and look.

    [[nodiscard]] Vec2 position() const { return mPosition; }
    void setPosition(Vec2 position) { mPosition = position; }
    void setX(float x) { mPosition.x = x; }
    void setY(float y) { mPosition.y = y; }

    [[nodiscard]] Size size() const { return mSize; }
    virtual void setSize(Size size) { mSize = size; }

    /// The point that is placed, turned and scaled about, as shares of the size.
    [[nodiscard]] Vec2 anchor() const { return mAnchor; }
    void setAnchor(Vec2 anchor) { mAnchor = anchor; }
    /// Places the lower left corner instead, but still turns and scales about the anchor.
    void setIgnoresAnchor(bool ignores) { mIgnoresAnchor = ignores; }

    [[nodiscard]] float scaleX() const { return mScale.x; }
    [[nodiscard]] float scaleY() const { return mScale.y; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScale(float x, float y) { mScale = {x, y}; }

    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return mRotation; }
    void setRotation(float degrees) { mRotation = degrees; }

    [[nodiscard]] bool isVisible() const { return mVisible; }
    virtual void setVisible(bool visible) { mVisible = visible; }
    /// On the stage and visible, and so are all its ancestors.
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] int opacity() const { return mColor.a; }
    virtual void setOpacity(int opacity);
    /// Whether the children fade with it.
    void setCascadesOpacity(bool cascades) { mCascadesOpacity = cascades; }

    /// The tint of the node's own picture. Its alpha is the opacity, which `setColor` leaves alone.
    [[nodiscard]] Color color() const { return mColor; }
    void setColor(Color color) { mColor = color.withAlpha(mColor.a); }

    [[nodiscard]] const LayoutRule* layoutRule() const { return mLayoutRule.get(); }
    void setLayoutRule(const LayoutRule& rule) { mLayoutRule = std::make_unique<LayoutRule>(rule); }

    // Coordinates.

    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWorld() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return toWorld()(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 world) const { return toWorld().inverse()(world); }
    /// The upright box around the node, in its parent.
    [[nodiscard]] Rect boundingBox() const;
    /// Whether a point of the scene lies on the node.
    [[nodiscard]] bool covers(Vec2 world) const { return Rect{{}, mSize}.contains(toLocal(world)); }
    /// Whether a finger there reaches it: it is shown, covers the point, and no scrolling ancestor cuts it off.
    [[nodiscard]] bool isHitBy(Vec2 world) const;

    // Time. A subclass that declares a `run` of its own adds `using Node::run;`.

    /// The action starts in the next frame that finds the node on the stage, never inside this call.
    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    [[nodiscard]] bool isRunningAction(int tag) const;
    [[nodiscard]] bool hasActions() const;

    /// See `Timers`.
    void schedule(const std::string& key, float interval, Timers::Callback callback) {
        mTimers.schedule(key, interval, std::move(callback));
    }
    void scheduleOnce(const std::string& key, float delay, Timers::Callback callback) {
        mTimers.scheduleOnce(key, delay, std::move(callback));
    }
    void unschedule(const std::string& key) { mTimers.unschedule(key); }
    void unscheduleAll() { mTimers.unscheduleAll(); }
    [[nodiscard]] bool isScheduled(const std::string& key) const { return mTimers.isScheduled(key); }

    /// Holds the node's own actions and timers. The engine itself never calls these.
    virtual void pause() { mPaused = true; }
    virtual void resume() { mPaused = false; }

    // Input.

    void listen(TouchListener listener);
    void listen(KeyListener listener);
    /// Keeps every touch from whatever lies behind.
    void swallowTouches();
    void stopListening();

    // Life on the stage.

    [[nodiscard]] bool isOnStage() const { return mOnStage; }
    [[nodiscard]] bool isDiscarded() const override { return mDiscarded; }
    /// Calls a function whenever the node leaves the stage, for whatever reason.
    void whenLeaving(std::function<void()> function) { mLeavingCalls.push_back(std::move(function)); }

    /// Adds the node and its children to a frame.
    void render(DrawList& list, const Pen& parentPen) const;

protected:
    /// Called after the node has entered the stage, and after it has left it.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Called in every frame on the stage after `enableUpdates`, whatever happens to actions and timers.
    virtual void update(float /*seconds*/) {}
    void enableUpdates();

    /// Draws the node's own picture.
    virtual void draw(DrawList& /*list*/, const Pen& /*pen*/) const {}
    /// Draws the picture and the children; for nodes that treat their whole subtree.
    virtual void renderContent(DrawList& list, const Pen& pen) const;

    /// Whether touches at a point of the scene may reach the descendants.
    [[nodiscard]] virtual bool admitsTouch(Vec2 /*world*/) const { return true; }

private:
    friend class ClipNode;
    friend class Dispatcher;
    friend class Stage;
    friend class Steering;
    friend class Task;
    class ActionTask;
    class UpdateTask;

    void adopt(Node* child, const Placement& placement);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(const Node* child);
    [[nodiscard]] Node* firstChild(std::string_view name) const;
    [[nodiscard]] Node* firstChild(int tag) const;
    [[nodiscard]] Node* descendant(std::string_view path) const;

    void enter();
    void leave();
    void discard();
    void revive();
    void startUpdates();

    Vec2 mPosition, mAnchor, mScale{1, 1};
    Size mSize;
    float mRotation = 0;
    Color mColor;
    bool mVisible = true, mIgnoresAnchor = false, mCascadesOpacity = false;
    bool mOnStage = false, mDiscarded = false, mPaused = false, mWantsUpdates = false;
    int mZOrder = 0, mTag = kNoTag;
    /// Counts the moves to a position, so that an older one can tell that it has been overtaken.
    unsigned mLatestMove = 0;

    Node* mParent = nullptr;
    std::vector<Ref<Node>> mChildren;
    std::string mName;
    std::unique_ptr<LayoutRule> mLayoutRule;

    std::vector<std::shared_ptr<ActionTask>> mActions;
    std::shared_ptr<Task> mUpdates;
    Timers mTimers{this};
    std::vector<std::shared_ptr<TouchListener>> mTouchListeners;
    std::vector<std::shared_ptr<KeyListener>> mKeyListeners;
    std::vector<std::function<void()>> mLeavingCalls;
};

} // namespace engine
