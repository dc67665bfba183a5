// The fill-up mode's multiplier ring, and the combo that keeps it filled.

#include "game/modes/tapgroup/FillUpArt.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kRingPicture = "animation/jixian/kuang2.png";
constexpr float kRingRadius = 85;
constexpr int kRingZ = 2;
constexpr float kRewindStep = 1.0f / 60;

constexpr const char* kAtmosphereName = "fenwei";
constexpr std::array kAtmospheres{"one", "two", "three"};
constexpr std::array kStagePrompts{FillUpManage::TEXT::FirstStage, FillUpManage::TEXT::SecondStage,
                                   FillUpManage::TEXT::ThirdStage};

} // namespace

void FillUpManage::addRing() {
    comboRing = add(Progress::create(kRingPicture, Progress::Shape::Radial), {.at = fillup::ringCenter(), .z = kRingZ});
    comboRing->setReversed(true);
    comboRing->setRotation(180);

    ringTip = add(Sprite::create(kRingPicture), {.at = fillup::ringCenter(), .z = kRingZ, .name = "par"});
    ringTip->setOpacity(0);
    // The tip's own picture is invisible. Its use is to carry the particles, which sit on the
    // ring's radius below its centre, round the ring as it turns.
    ringTip
        ->add(Particles::create("lizi/Particle_follow_2.plist"),
              {.at = ringTip->size().center() - Vec2{0, kRingRadius}})
        ->setRotation(90);
    showRing(ValueOfBar(kCurrent));
}

int FillUpManage::ValueOfBar(int clears) const {
    return clears == kCurrent ? ring.percent() : ring.percentWith(clears);
}

// The minus sign turns the tip the same way as the reversed bar: 25 percent is a turn of -90
// degrees.
void FillUpManage::showRing(int percent) {
    comboRing->setPercent(static_cast<float>(percent));
    ringTip->setRotation(static_cast<float>(-percent) * 360 / 100);
}

// The ring is drawn before the stage moves on, and needs no second drawing: a full first stage and
// an empty second one both come to 33 percent. The last stage keeps its index when it fills, so
// its preview stays.
void FillUpManage::barHandle() {
    showRing(ValueOfBar(kCurrent));
    const std::optional<int> filled = ring.fillStage();
    if (!filled)
        return;
    showFenwei(*filled + 1);
    if (*filled != fillup::Ring::kLastStage)
        reShowProp(kCurrent);
}

void FillUpManage::barRestart() {
    ring.restart();
    showRestartedRing();
}

// Only redraws. It serves `barRestart` and also `tickMultiplier`, where the ring has already
// restarted itself.
void FillUpManage::showRestartedRing() {
    showRing(0);
    reShowProp(kCurrent);
}

// Stages count from 1 here, and a number outside 1 to 3 makes `at` throw. The earlier atmosphere
// goes first, so that only one bears the name.
void FillUpManage::showFenwei(int stage) {
    showText(kStagePrompts.at(stage - 1));
    hideFenwei();
    const std::string name = kAtmospheres.at(stage - 1);
    add(Skeleton::create("FillUpSpine/fenwei/" + name + ".json"),
        {.at = visibleCenter(), .z = kBoardZ, .name = kAtmosphereName})
        ->setAnimation(0, name, Playback::Loop);
}

void FillUpManage::hideFenwei() {
    removeChild(kAtmosphereName);
}

// The ring's state empties at once and only the picture runs back. Three lost clears give steps
// for 2, 1 and 0, each a sixtieth of a second long.
void FillUpManage::touchFaild() {
    int clears = ring.breakCombo();
    hideFenwei();
    reShowProp(kCurrent);

    std::vector<Action> rewind;
    while (clears-- > 0)
        rewind.push_back(sequence(call([this, clears] { showRing(ValueOfBar(clears)); }), delay(kRewindStep)));
    rewind.push_back(call([this] {
        ring.endRewind(kz::random);
        // Play has gone on meanwhile.
        showRing(ValueOfBar(kCurrent));
    }));
    run(sequence(std::move(rewind)));
}

// The ring has already changed its own state, and this brings the screen into line. A full ring
// takes two ticks: one ends the multiplier and hides the atmosphere, the next restarts the ring.
void FillUpManage::tickMultiplier() {
    switch (ring.tickMultiplier()) {
    case fillup::Ring::Tick::Nothing:
        return;
    case fillup::Ring::Tick::RingRestarted:
        return showRestartedRing();
    case fillup::Ring::Tick::MultiplierEnded:
        hideFenwei();
        kz::LogShow(timeNumber, "The multiplier has run out");
        return;
    }
}

void FillUpManage::tickCombo() {
    if (ring.tickCombo())
        touchFaild();
}

void FillUpManage::testupdate() {
    const auto write = [this](const char* name, const char* format, int value) {
        // The labels are optional; a missing one is passed over.
        if (auto* label = child<TextNode>(name))
            label->setText(kzTTFLabel::getNameByInt(format, value));
    };
    const fillup::Ring::State& state = ring.state();
    write("test1", "multiple: %d", state.multiple);
    write("test2", "multiple time: %d", state.multipleTime);
    write("test3", "eliminate time: %d", state.eliminateTime);
}
