/*
 * Runs a gift ring on three numbers that follow one another: `mCount` rises as soon as a block is
 * counted, `mArrived` when its flying copy lands, and `mShown` trails `mArrived` frame by frame
 * and is what the ring and its spark display. `mCount` refers to the mode's own variable, so a
 * change here is a change there. The functions at the end build the level badge and send diamonds
 * to their counter.
 */
#include "game/modes/common/GiftGauge.h"

#include "game/modes/common/PrizeFlight.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kRingPicture = "animation/Start/image3.png";
constexpr float kRingRadius = 85;

} // namespace

GiftGauge::GiftGauge(Node* manager, Vec2 center, int& count, const int& goal, bool inTutorial)
    : mManager(manager),
      mRing(manager->add(Progress::create(kRingPicture, Progress::Shape::Radial), {.at = center, .z = kZ})),
      mMarker(manager->add(Node::create(), {.at = center, .z = kZ, .name = "par"})), mCount(count), mGoal(goal) {
    // Written through the reference, so the owner's number is reset too. `mShown` still starts at
    // 0, which makes restored progress grow from an empty ring.
    if (isFull() || inTutorial)
        mCount = 0;
    mArrived = mCount;

    mRing->setReversed(true);
    mRing->setRotation(180);
    mRing->add(Sprite::create("rewards/gauge-track.png"), {.at = mRing->size().center(), .z = -1});
    // The spark sits one radius away from the marker's centre, so turning the marker swings it
    // along the ring.
    Particles* spark = mMarker->add(Particles::create("lizi/Particle_follow_2.plist"), {.at = Vec2(0, -kRingRadius)});
    spark->setRotation(90);
    spark->setFollow(Particles::Follow::Parent);
}

bool GiftGauge::count() {
    // With a goal of 10, the step from 9 to 10 gives true. Further calls stop at `isFull` and
    // leave the count alone, so the gift comes due once per filling.
    return !isFull() && ++mCount == mGoal;
}

void GiftGauge::flyIn(const std::string& picture, Vec2 from, int z) {
    Sprite* copy = mManager->add(Sprite::create(picture), {.at = from, .z = z});
    copy->setScale(0.5f);
    // The cap keeps the ring from passing 100 percent however many copies land.
    const auto arrive = [this] { mArrived = std::min(mArrived + 1, mGoal); };
    copy->run(sequence(moveTo(0.6f, kz::posChange({102, 1033})), call(arrive), removeSelf()));
}

void GiftGauge::celebrate(Mascot* mascot, std::function<void()> then) const {
    Layout* flash =
        mManager->add(Layout::create("animation/ProcessNode.csb"), {.at = mRing->position() + Vec2(0, 2), .z = kZ});
    flash->setScale(0.85f);
    flash->playAndRemove("jindutiao");

    mascot->setZOrder(100);
    mascot->perform("present", [mascot, then = std::move(then)] {
        then();
        mascot->setZOrder(Mascot::kZ);
    });
}

void GiftGauge::update() {
    constexpr int kMostStep = 2;
    if (mShown == mArrived)
        return;
    // At most 2 a frame in either direction: from 3 to 10 it shows 5, 7, 9, 10, and after `empty`
    // it runs backwards.
    mShown += std::clamp(mArrived - mShown, -kMostStep, kMostStep);
    // Multiplied in 64 bits so that a large count cannot overflow; the division drops the
    // fraction, so 1 of 3 shows 33.
    const auto wholePercent = std::int64_t{mShown} * 100 / mGoal;
    mRing->setPercent(static_cast<float>(wholePercent));
    mMarker->setRotation(-360 * static_cast<float>(mShown) / static_cast<float>(mGoal));
}

void GiftGauge::setZOrder(int ring, int marker) const {
    mRing->setZOrder(ring);
    mMarker->setZOrder(marker);
}

TextNode* addLevelBadge(Node* manager, int level, float numberLift) {
    Node* badge = manager->add(Sprite::create("animation/Start/frame0.png"),
                               {.at = kz::posChange({102, 939}), .z = kLevelBadgeZ, .name = "levelnode"});
    const Vec2 middle = badge->size().center();
    TextNode* number = kzAtlasLabel::createWithInt(level, "ziti/sz_1.png");
    // Here word and number stand side by side, and `numberLift` has no effect.
    if (gameData().language == GameData::kSecondLanguage) {
        badge->add(Sprite::create("animation/Start/image2.png"), {.at = middle + Vec2(-18, 0)});
        return badge->add(number, {.at = middle + Vec2(32, 2)});
    }
    badge->add(Sprite::create("animation/Start/image2_Z.png"), {.at = middle});
    return badge->add(number, {.at = middle + Vec2(0, numberLift)});
}

void flyGiftDiamonds(Node* manager, int amount, Vec2 counter) {
    flyPrize(manager, {.picture = "animation/Start/image9.png", .from = {254, 775}, .to = counter, .z = 11},
             [amount] { gameData().diamondNum += amount; });
}
