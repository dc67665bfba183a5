/*
 * Builds the short effects that accompany removed blocks and won points. The flash and the flying
 * points are nodes added to the caller's parent, and their action sequences end by removing them,
 * so callers have nothing to clean up. Bonus removals and counting steps are instead returned as
 * actions for the caller to run, and `countUp` runs such steps on a label that already exists.
 */
#include "game/modes/common/BlockEffects.h"

#include "game/pieces/BlockPictures.h"
#include "game/toolkit/Toolkit.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kBurstTints[kBlockColours] = {
    {119, 206, 236}, {100, 190, 30}, {170, 100, 230}, {230, 80, 115}, {240, 190, 40}};

constexpr Vec2 kScoreDisplay{225, 1092};
constexpr int kSingleBonusBlocks = 3;
constexpr float kBonusInterval = 0.25f;
// Sixty steps of a sixtieth of a second make the longest count last one second.
constexpr int kMaxCountingSteps = 60;
constexpr float kCountingInterval = 1.0f / 60;

Node* addPoints(Node* parent, Vec2 position, int points) {
    return parent->add(kzAtlasLabel::createWithInt(points, "ziti/new/txt_score.png"), {.at = position, .z = 15});
}

void addTrail(Node* label) {
    label->add(Particles::create("lizi/fenshu/fstw.plist"), {.at = Vec2{label->size().width / 2, 0}});
}

// Indices 0 to 2 each have their own sound and index 3 has the closing one. Later blocks go at the
// same moment as index 3 and stay silent, so that the sound is not stacked.
void playBonusSound(int index) {
    if (index < kSingleBonusBlocks)
        kzMusic::playEffect(kzTTFLabel::getNameByInt("video/levelupbegin%d.mp3", index));
    else if (index == kSingleBonusBlocks)
        kzMusic::playEffect("video/levelupend.mp3");
}

} // namespace

void burstBlock(Node* parent, Vec2 position, int colour, Removal removal, float flashScale) {
    const char* file = removal == Removal::Line ? "lizi/liujiao/dan_boom.plist" : "lizi/liujiao/single_boom.plist";
    parent->add(Particles::create(file), {.at = position, .z = 11})->setParticleColor(kBurstTints[blockColour(colour)]);

    Sprite* flash = parent->add(Sprite::create("animation/tupian/backsp.png"), {.at = position, .z = 12});
    flash->setScale(flashScale);
    // The flash starts invisible, because the fade in has to begin from nothing.
    flash->setOpacity(0);
    flash->run(sequence(fadeIn(0.15f), fadeOut(0.15f), removeSelf()));
}

void flyPoints(Node* parent, Vec2 position, int points, float scale, std::function<void()> arrived) {
    Node* label = addPoints(parent, position, points);
    label->setScale(scale);
    // The points swell and shrink back for 0.2 seconds, then fly for 0.3. The trail is added only
    // as they set off, and an empty action takes the place of a missing callback.
    label->run(sequence(scaleTo(0.1f, scale * 1.25f), scaleTo(0.1f, scale), call([label] { addTrail(label); }),
                        moveTo(0.3f, kz::posChange(kScoreDisplay)), arrived ? call(std::move(arrived)) : Action(),
                        removeSelf()));
}

void sendPointsToScore(Node* parent, Vec2 position, int points, float seconds, float endScale) {
    Node* label = addPoints(parent, position, points);
    addTrail(label);
    label->run(
        sequence(together(moveTo(seconds, kz::posChange({416, 1019})), scaleTo(seconds, endScale)), removeSelf()));
}

Action bonusRemoval(int index, std::function<void()> remove) {
    // The waits are 0, 0.25 and 0.5 seconds for the first three blocks, and 0.75 for all from
    // index 3 on.
    const float wait = static_cast<float>(std::min(index, kSingleBonusBlocks)) * kBonusInterval;
    return sequence(after(wait, std::move(remove)), call([index] { playBonusSound(index); }));
}

void countUp(TextNode* label, int from, int to) {
    // An earlier count still running would otherwise keep writing its own numbers over the new
    // ones.
    label->stopAllActions();
    label->setNumber(std::min(from, to));
    label->run(countingSteps(label, from, to));
}

Action countingSteps(TextNode* label, int from, int to) {
    // A target at or below `from` gives a count of 0 or less, and so no steps; `countUp` has then
    // already set the lower number.
    const int count = std::min(to - from, kMaxCountingSteps);
    std::vector<Action> steps;
    for (int step = 1; step <= count; ++step) {
        // The division drops the remainder, so the last step is set to the target itself. From 100
        // to 250 there are 60 steps of 2, which reach 218 at step 59 and then 250.
        const int shown = step == count ? to : from + (to - from) / count * step;
        steps.push_back(call([label, shown] { label->setNumber(shown); }));
        steps.push_back(delay(kCountingInterval));
    }
    return sequence(std::move(steps));
}
