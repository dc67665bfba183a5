/*
 * Shows a title and then runs two sequences side by side on the manager, one of decoys for show
 * and one of meteors that report their target's index on landing. Both launch through the same
 * helper and share the caller's sound counter. `finished` closes the aimed sequence; the last two
 * functions draw the effects of a hit.
 */
#include "game/modes/common/MeteorRain.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kTitleTime = 1, kFlightTime = 0.6f;
constexpr float kDecoyInterval = 0.1f, kDecoyGrowth = 0.48f;
constexpr float kTargetInterval = 0.3f, kTargetGrowth = 0.3f;
constexpr int kMeteorSounds = 3;

void showTitle(Node* manager) {
    Node* title = manager->add(Node::create(), {.at = visibleCenter() + Vec2(0, -100), .z = 10});
    title->setScale(1.5f);
    title->add(Sprite::create("animation/tupian/lxy_1.png"));
    title->add(Sprite::create("animation/tupian/lxy_2.png"))->setScale(0.6f);
    title->run(sequence(moveBy(0.5f, {0, 150}), moveBy(0.1f, {0, -10}), delay(0.4f), removeSelf()));
}

void launch(Node* manager, Vec2 from, Vec2 to, float growth, int& soundCounter, std::function<void()> arrived) {
    constexpr float kRoughPi = 3.1415f;
    Armature::registerFile("lizi/liuxingyu/jianglishike.ExportJson");
    Armature* meteor = manager->add(Armature::create("jianglishike"), {.at = from, .z = 100});
    meteor->play("shexian");
    meteor->setAnchor({0.8f, 0.5f});
    // Height is subtracted the other way round to suit the direction of node rotation. From (0,
    // 100) to (100, 0) this gives 45; the slightly small pi puts the quotient just above 45, so
    // truncating does not drop it to 44.
    meteor->setRotation(std::trunc(std::atan2(from.y - to.y, to.x - from.x) / kRoughPi * 180));
    meteor->setScale(0);
    // Growth and flight start together, and the meteor is off the stage before `arrived` runs.
    meteor->run(
        sequence(together(scaleTo(growth, 1), moveTo(kFlightTime, to)), removeSelf(), call(std::move(arrived))));
    // Raised before use, so a counter at 0 gives sounds 2, 3, 1 and so on.
    kzMusic::playEffect(kzTTFLabel::getNameByInt("video/lxy_%02d.mp3", ++soundCounter % kMeteorSounds + 1));
}

} // namespace

int MeteorRain::drawTargetCount() {
    // Gives 5 to 9.
    return kz::randomBelow(5) + 5;
}

void MeteorRain::start(Node* manager, int& soundCounter) const {
    soundCounter = 0;
    const auto launching = [&](Vec2 to, float growth, const std::function<void()>& arrived) {
        // Everything is copied except the counter, which is held by reference and must outlive
        // both sequences; this object need not.
        return [=, from = origin, &soundCounter] { launch(manager, from, to, growth, soundCounter, arrived); };
    };
    showTitle(manager);

    std::vector<Action> forShow{delay(kTitleTime)};
    for (const Vec2 decoy : decoys)
        forShow.push_back(after(kDecoyInterval, launching(decoy, kDecoyGrowth, {})));
    manager->run(sequence(std::move(forShow)));

    std::vector<Action> aimed{delay(kTitleTime)};
    // With five targets, launches fall at 1.3 to 2.5 s, and the last meteor lands at 3.1 s.
    for (std::size_t i = 0; i < targets.size(); ++i)
        aimed.push_back(after(kTargetInterval, launching(targets[i], kTargetGrowth, [hit = struck, i] { hit(i); })));
    // The wait is twice the flight time, so the last target is struck well before `finished`.
    aimed.push_back(after(1.2f, finished));
    manager->run(sequence(std::move(aimed)));
}

void markMeteorHit(Node* manager, Node* block, float emberScale) {
    // The embers belong to the block and go with it, while the flash below belongs to the manager
    // and can outlast it. The flash uses the block's position as it is, so the block's parent must
    // share the manager's coordinates.
    block->add(Particles::create("lizi/liuxing2_hit.plist"), {.at = block->size().center(), .z = 10})
        ->setScale(emberScale);
    manager->add(Layout::create("animation/xiaochu.csb"), {.at = block->position() + Vec2(0, 32), .z = 12})
        ->playAndRemove("red_line");
}

void addMeteorBlast(Node* parent, Vec2 position) {
    parent->add(Particles::create("lizi/area_boom.plist"), {.at = position, .z = 10})->setScale(0.5f);
}
