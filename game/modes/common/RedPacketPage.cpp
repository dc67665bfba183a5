/*
 * The page runs on timers: after 0.7 s it allows a pick, 0.4 s after the pick it draws the prize
 * and shows its card, and 2 s after the congratulation it hands the prize over. The manager is
 * held weakly and looked at before each of the mode's functions is called, so a page that outlasts
 * its mode just closes.
 */
#include "game/modes/common/RedPacketPage.h"

#include "game/modes/common/PrizeFlight.h"
#include "game/pages/PageParts.h"
#include "game/pages/PayScene.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kPackets = 5;
constexpr Vec2 kRevealPlace{320, 758};
constexpr float kAdmiringTime = 2;

} // namespace

void countPacketClaim(int& claims) {
    // Lowering the count before adding one keeps it at the maximum once it is there, and brings a
    // larger saved count back to it.
    claims = std::min(claims, GameData::kMaxHongbaoNum - 1) + 1;
}

RedPacketPage* RedPacketPage::open(Node* manager, Rules rules) {
    return runningScene()->add(make<RedPacketPage>(manager, std::move(rules)), {.z = kz::kPageZ, .tag = kz::kPageTag});
}

bool RedPacketPage::init(Node* manager, Rules rules) {
    ColorLayer::init(kBlack.withAlpha(kz::kPageDimming));
    mManager = manager;
    mRules = std::move(rules);
    swallowTouches();
    payScene().diamondRain(this);

    mPackets = add(Layout::create("animation/hongbao.csb"), {.at = Vec2(0, 50), .name = "hongbaonode"});
    mPackets->play("hongbao");
    for (int number = 1; number <= kPackets; ++number) {
        auto* packet = mPackets->child<Button>(kzTTFLabel::getNameByInt("button_%d", number));
        packet->setTag(number);
        packet->onClick([this, packet] { buttonClick(packet); });
    }
    // The buttons already answer during the opening animation, but `buttonClick` ignores them
    // until `invitePick` sets `mPickable`.
    run(after(0.7f, [this] { invitePick(); }));
    return true;
}

void RedPacketPage::invitePick() {
    constexpr Vec2 kLeft{130, 480}, kRight{510, 480};
    mPickable = true;
    Sprite* hand = add(Sprite::create("animation/tupian/ybb.png"), {.at = kLeft, .z = 1, .name = "shou"});
    hand->setRotation(-20);
    hand->run(forever(sequence(moveTo(1.5f, kRight), delay(0.5f), place(kLeft))));
}

void RedPacketPage::buttonClick(Button* packet) {
    // Reads and clears the flag in one step, so a second tap, on this packet or another, does
    // nothing.
    if (!std::exchange(mPickable, false))
        return;
    if (mRules.pickSounds)
        kzMusic::playTap();
    mPackets->child("chouqu")->setVisible(false);
    removeChild("shou");
    packet->setZOrder(100);
    packet->run(together(sequence(moveTo(0.2f, {320, 320}), scaleTo(0.2f, 0, 1)), rotateTo(0.3f, 0)));
    // Matches the packet's motion: 0.2 s of moving and 0.2 s of narrowing, with the turn done by
    // 0.3 s.
    run(after(0.4f, [this] { mManager ? reveal() : removeFromParent(); }));
}

void RedPacketPage::reveal() {
    // The draw is not told which packet was picked, so the choice has no effect on the prize.
    const PacketPrize prize = mRules.draw();
    if (prize.kind == PacketPrize::Kind::Diamonds)
        payScene().diamondRain(this);
    mPackets->removeFromParent();

    const auto handOver = [this, prize] {
        removeFromParent();
        if (mManager)
            mRules.grant(prize);
    };
    Node* card = add(createCard(prize), {.at = kRevealPlace, .z = 1});
    // The packet ended with no width and full height; the card starts that way and widens, as if
    // the packet had turned over.
    card->setScale(0, 1);
    card->run(sequence(scaleTo(0.2f, 1), moveTo(0.3f, kPrizePlace), call([this, prize] { congratulate(prize); }),
                       after(kAdmiringTime, handOver)));
}

Node* RedPacketPage::createCard(PacketPrize prize) const {
    const bool isDiamonds = prize.kind == PacketPrize::Kind::Diamonds;
    const std::string name = isDiamonds ? kzTTFLabel::getNameByInt("dimond-%d", prize.number) : "prop";
    // The card is one child lifted out of the layout, so the layout needs a child for each amount
    // that can be drawn: 20 diamonds take "dimond-20".
    Node* card = Layout::create("animation/reward.csb")->child(name);
    card->removeFromParent();
    if (isDiamonds)
        return card;
    const bool isRain = prize.kind == PacketPrize::Kind::MeteorRain;
    const Vec2 place = card->size().center() + (isRain ? Vec2(-5, 0) : Vec2(0, 10));
    card->add(Sprite::create(propIcon(isRain ? 0 : prize.number)), {.at = place, .z = 1, .name = "secondsp"})
        ->setScale(isRain ? 1 : mRules.propScale);
    return card;
}

void RedPacketPage::congratulate(PacketPrize prize) {
    kzMusic::playEffect("video/Wheel_get.mp3");
    pages::addCongratulation(this, kRevealPlace);
    pages::addPrizeGlow(this, kPrizePlace);
    // Diamonds have had their effect in `reveal`.
    if (prize.kind != PacketPrize::Kind::Diamonds)
        payScene().yanhua(this);
}
