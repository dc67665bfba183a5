/*
 * Shows toasts and cards on the stage's overlay. Each kind has one node name, by which the old
 * node is removed before a new one is added. The natives called from Java do not touch the stage
 * themselves but post the work to the scheduler with copies of their arguments.
 */
#include "host/Overlay.h"

#include "engine/Engine.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"

using namespace engine;

namespace host {
namespace {

constexpr const char* kToastName = "toast";
constexpr const char* kCardName = "card";

} // namespace

void showToast(const std::string& text) {
    constexpr Size kPadding{48, 32};
    stage().overlay()->removeChild(kToastName);
    Layout* toast = stage().overlay()->add(Layout::create("host/toast.csb"), {.z = 1, .name = kToastName});
    auto* label = toast->find<Label>("text");
    label->setText(text);
    // The box follows the text: a label of 200x30 makes it 248x62. layOut runs afterwards, so it
    // works with the new size.
    label->parent()->setSize(label->size() + kPadding);
    layOut(toast);
    toast->playAndRemove();
}

void showCard(const std::string& title, const std::string& text, std::function<void()> onClose) {
    hideCard();
    stage().keepTouchFor(nullptr);
    Layout* card = stage().overlay()->add(Layout::create("host/card.csb"), {.name = kCardName});
    card->find<Label>("title")->setText(title);
    card->find<Label>("text")->setText(text);
    card->play("appear");

    const auto close = [onClose = std::move(onClose)] {
        // The card goes first, so an onClose that shows another card does not have it removed
        // again.
        hideCard();
        onClose();
    };
    card->find<Button>("close")->onClick(close);
    card->listen(KeyListener{.released = [close](Key) { close(); }, .swallows = true});
    card->swallowTouches();
}

// Does not call onClose, so a card that is hidden or replaced sends no onCardClosed to Java.
void hideCard() {
    stage().overlay()->removeChild(kCardName);
}

} // namespace host

#define OVERLAY_NATIVE (blockyard_host_Overlay)

ZUVIRU_NATIVE(OVERLAY_NATIVE, void, nativeShowToast, (std::string, text)) {
    scheduler().post([text] { host::showToast(text); });
}

ZUVIRU_NATIVE(OVERLAY_NATIVE, void, nativeShowCard, (int, id), (std::string, title), (std::string, text)) {
    const auto report = [id] { zuviru::jni::callStatic("blockyard/host/Overlay", "onCardClosed", id); };
    scheduler().post([=] { host::showCard(title, text, report); });
}

ZUVIRU_NATIVE(OVERLAY_NATIVE, void, nativeHideCard) {
    scheduler().post(host::hideCard);
}
