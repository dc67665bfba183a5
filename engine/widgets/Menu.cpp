/*
 * Lets a finger choose among items. The menu's listener looks up the item under the touch with
 * `itemAt` and passes it to `hold`, which keeps `mHeld` and the items' selected state in step. The
 * finger may slide from item to item; on release `choose` activates the one held last, without
 * looking at the release location.
 */
#include "engine/widgets/Menu.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Stage.h"

namespace engine {

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    setAnchor(kCenterAnchor);
    setCascadesOpacity(true);
    // `normal` must not be null, since its size becomes the item's; the loop below allows for null
    // in the other two.
    setSize(normal->size());
    for (Node* image : {normal, selected, disabled}) {
        if (image)
            image->setAnchor({});
    }
    mNormal = add(normal);
    mSelected = add(selected);
    mDisabled = add(disabled);
    mCallback = std::move(callback);
    showState();
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    mEnabled = enabled;
    showState();
}

void MenuItem::selected() {
    mHeld = true;
    showState();
}

void MenuItem::unselected() {
    mHeld = false;
    showState();
}

void MenuItem::activate() {
    if (mEnabled && mCallback)
        mCallback(this);
}

void MenuItem::showState() {
    // Disabled goes before held. If the state has no node of its own, the normal one stays in
    // view.
    Node* special = !mEnabled ? mDisabled : mHeld ? mSelected : nullptr;
    for (Node* image : {mNormal, mSelected, mDisabled}) {
        if (image)
            image->setVisible(image == (special ? special : mNormal));
    }
}

void MenuItem::renderContent(DrawList& list, const Pen& pen) const {
    Node::renderContent(list, {pen.transform, mHeld ? pen.tint * kHeldShade : pen.tint});
}

Menu::Menu() {
    setPosition(visibleCenter());
    setCascadesOpacity(true);
    listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                hold(itemAt(touch.location));
                return static_cast<bool>(mHeld);
            },
        .moved = [this](const Touch& touch) { hold(itemAt(touch.location)); },
        .ended = [this](const Touch&) { choose(); },
        .cancelled = [this](const Touch&) { hold(nullptr); },
    });
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items)
        add(item);
    return true;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Goes from the last child to the first, so the later of two overlapping items wins. A
    // disabled menu finds nothing.
    for (auto next = children().rbegin(); mEnabled && next != children().rend(); ++next) {
        auto* item = dynamic_cast<MenuItem*>(next->get());
        if (item && item->isEnabled() && item->isHitBy(world))
            return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    // Without this, each move within one item would deselect and select it again.
    if (item == mHeld.get())
        return;
    if (mHeld)
        mHeld->unselected();
    mHeld = item;
    if (item)
        item->selected();
}

void Menu::choose() {
    MenuItem* item = mHeld.get();
    // The item is let go before its callback runs, so it is already back to its unheld look and
    // `mHeld` is empty whatever the callback does.
    hold(nullptr);
    if (item && mEnabled && item->isShown())
        item->activate();
}

} // namespace engine
