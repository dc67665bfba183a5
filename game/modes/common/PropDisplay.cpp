/*
 * These helpers give the prop buttons their looks: tags for price and stock, a looping flicker, a
 * whirl for a short pause, and the offer made when diamonds are short. The sprites are handed to
 * the scene's nodes, and `PropTags` keeps bare pointers to them, so it must not be used after its
 * manager's children are gone.
 */
#include "game/modes/common/PropDisplay.h"

#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"
#include "sdk/ad/ADManager.h"

using namespace engine;

namespace {

/// The smallest size at which a caption still reads on a phone.
constexpr float kPriceFontSize = 20;

} // namespace

PropTags::PropTags(Node* manager, int number, Vec2 button, int price)
    : mPriceTag(Sprite::create("animation/Start/price.png")), mStockTag(Sprite::create("animation/Start/frame4_2.png")),
      mStock(kzAtlasLabel::createWithInt(0, "ziti/new/txt_prop.png")) {
    manager->add(mPriceTag, {.at = button + Vec2(0, -45), .z = 1, .name = kzTTFLabel::getNameByInt("price%d", number)});
    const Vec2 middle = mPriceTag->size().center();
    mPriceTag->add(Sprite::create("animation/Start/image9.png"), {.at = middle + Vec2(10, -2)})->setScale(0.5f);
    mPriceTag->add(kzTTFLabel::createWithInt(price, kPriceFontSize), {.at = middle + Vec2(-10, 1)});

    manager->add(mStockTag,
                 {.at = button + Vec2(30, -30), .z = 1, .name = kzTTFLabel::getNameByInt("pricenode%d", number)});
    mStockTag->add(mStock, {.at = mStockTag->size().center(), .z = 2});
}

// The constructor hides neither tag, so this has to follow it before the button looks right. A
// stock of 0 or less shows the price.
void PropTags::show(int stock) const {
    mPriceTag->setVisible(stock < 1);
    mStockTag->setVisible(stock >= 1);
    mStock->setNumber(stock);
}

Node* createFlicker(const char* pictureFormat, const char* nameFormat, int frames) {
    constexpr float kFrameTime = 0.1f;
    Node* node = Node::create();
    for (int number = 1; number <= frames; ++number) {
        Node* frame = node->add(Sprite::create(kzTTFLabel::getNameByInt(pictureFormat, number)),
                                {.name = kzTTFLabel::getNameByInt(nameFormat, number)});
        frame->setVisible(number == 1);
        // Every frame's loop lasts `frames` times 0.1 s, which keeps them in step. Of three
        // frames, the second waits 0.1 s, shows for 0.1 s and stays hidden for the last 0.1 s.
        const float before = kFrameTime * static_cast<float>(number - 1),
                    behind = kFrameTime * static_cast<float>(frames - number);
        frame->run(forever(sequence(delay(before), show(), delay(kFrameTime), hide(), delay(behind))));
    }
    return node;
}

// The button needs a parent, and must outlive the 0.4 s after which the whirl's action shows it
// again.
void whirlInPlaceOf(Node* button, int z) {
    button->setVisible(false);
    Layout* whirl =
        button->parent()->add(Layout::create("animation/prop_status_reset.csb"), {.at = button->position(), .z = z});
    whirl->play();
    whirl->run(sequence(after(0.4f, [button] { button->setVisible(true); }), removeSelf()));
}

void offerDiamonds() {
    if (zuviru::ad::ADManager::isAdReady("home_mfzs", "video"))
        payScene().turnTip();
    else
        Toast::makeText("diamondless")->show();
}
