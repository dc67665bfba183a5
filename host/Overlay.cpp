#include "host/Overlay.h"

#include "engine/Engine.h"
#include "sdk/core/jni/Native.h"
#include "sdk/core/jni/StaticMethod.h"

using namespace engine;

namespace host {
namespace {

constexpr const char* kToastName = "toast";
constexpr const char* kCardName = "card";

class CardNode : public Layout {
public:
    bool init(Card card) {
        Layout::init(card.seconds > 0 ? "host/timed-card.csb" : "host/card.csb");
        mOnClosed = std::move(card.onClosed);
        find<Label>("title")->setText(card.title);
        find<Label>("text")->setText(card.text);
        find<Label>("button/caption")->setText(card.button);
        find<Button>("button")->onClick([this] { close(false); });
        swallowTouches();
        listen(KeyListener{.released = [this](Key) { close(false); }, .swallows = true});
        play("appear");
        if (auto* bar = find<Progress>("bar")) {
            const auto fill = [bar](float share) { bar->setPercent(100 * share); };
            run(sequence(tween(card.seconds, fill), call([this] { close(true); })));
        }
        return true;
    }

    void close(bool ranOut) {
        removeFromParent();
        if (const auto onClosed = std::exchange(mOnClosed, nullptr))
            onClosed(ranOut);
    }

private:
    std::function<void(bool)> mOnClosed;
};

} // namespace

void showToast(const std::string& text) {
    constexpr Size kPadding{48, 32};
    stage().overlay()->removeChild(kToastName);
    Layout* toast = stage().overlay()->add(Layout::create("host/toast.csb"), {.z = 1, .name = kToastName});
    auto* label = toast->find<Label>("text");
    label->setText(text);
    label->parent()->setSize(label->size() + kPadding);
    layOut(toast);
    toast->playAndRemove();
}

void showCard(Card card) {
    while (auto* earlier = stage().overlay()->child<CardNode>(kCardName))
        earlier->close(false);
    stage().keepTouchFor(nullptr);
    stage().overlay()->add(make<CardNode>(std::move(card)), {.name = kCardName});
}

} // namespace host

#define OVERLAY_NATIVE (blockyard_host_Overlay)

ZUVIRU_NATIVE(OVERLAY_NATIVE, void, nativeShowToast, (std::string, text)) {
    scheduler().post([text] { host::showToast(text); });
}

ZUVIRU_NATIVE(OVERLAY_NATIVE, void, nativeShowCard, (int, id), (std::string, title), (std::string, text),
              (std::string, button), (float, seconds)) {
    const auto report = [id](bool ranOut) {
        zuviru::jni::callStatic("blockyard/host/Overlay", "onCardClosed", id, ranOut);
    };
    scheduler().post([card = host::Card{title, text, button, seconds, report}] { host::showCard(card); });
}
