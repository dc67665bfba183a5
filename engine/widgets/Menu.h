#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// One choice of a `Menu`: shows one of up to three nodes, and has the size of the first.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    /// The nodes are laid with their lower left corners on the item's; the last two may be null.
    /// The item also darkens a little while it is held.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback) {
        return make<MenuItem>(normal, selected, disabled, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    [[nodiscard]] Node* normalImage() const { return mNormal; }
    [[nodiscard]] Node* selectedImage() const { return mSelected; }
    [[nodiscard]] Node* disabledImage() const { return mDisabled; }

    [[nodiscard]] bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    /// The finger has come onto the item, has left it, has been lifted on it.
    virtual void selected();
    virtual void unselected();
    void activate();

protected:
    void renderContent(DrawList& list, const Pen& pen) const override;

private:
    void showState();

    Node* mNormal = nullptr;
    Node* mSelected = nullptr;
    Node* mDisabled = nullptr;
    Callback mCallback;
    bool mEnabled = true, mHeld = false;
};

/// A layer of `MenuItem`s, which starts at the middle of the window. It swallows the touches that begin on an item.
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

    Menu();
    bool init(const std::vector<MenuItem*>& items = {});

    [[nodiscard]] bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    [[nodiscard]] MenuItem* itemAt(Vec2 world) const;
    void hold(MenuItem* item);
    void choose();

    Weak<MenuItem> mHeld;
    bool mEnabled = true;
};

} // namespace engine
