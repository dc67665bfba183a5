// The fill-up mode's multiplier ring, and the combo that keeps it filled.

#include "game/modes/tapgroup/FillUpArt.h"
#include "game/modes/tapgroup/FillUpManage.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr const char* kRingPicture = "animation/jixian/kuang2.png";
constexpr float kRingRadius = 85;
constexpr int kRingZ = 2;
constexpr float kStageShare = 0.33333334f;
constexpr int kLastStage = FillUpConfig::kStages - 1;
constexpr float kRewindStep = 1.0f / 60;
constexpr int kNoCombo = -1;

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
    ringTip
        ->add(Particles::create("lizi/Particle_follow_2.plist"),
              {.at = ringTip->size().center() - Vec2{0, kRingRadius}})
        ->setRotation(90);
    showRing(ValueOfBar(kCurrent));
}

int FillUpManage::ValueOfBar(int clears) const {
    const float share =
        static_cast<float>(clears == kCurrent ? popCount : clears) / static_cast<float>(currentStage().popNum);
    return static_cast<int>((static_cast<float>(stageIndex) + share) * kStageShare * 100);
}

void FillUpManage::showRing(int percent) {
    comboRing->setPercent(static_cast<float>(percent));
    ringTip->setRotation(static_cast<float>(-percent) * 360 / 100);
}

void FillUpManage::barHandle() {
    showRing(ValueOfBar(kCurrent));
    if (popCount >= currentStage().popNum && !barFull)
        completeStage();
}

void FillUpManage::completeStage() {
    dropPending = fillup::Prop{stageIndex};
    multiple = currentStage().multiple;
    multipleTime = currentStage().multipleTime;
    showFenwei(stageIndex + 1);
    if (stageIndex == kLastStage) {
        barFull = true;
        popCount = currentStage().popNum;
        return;
    }
    popCount = 0;
    ++stageIndex;
    reShowProp(kCurrent);
}

void FillUpManage::barRestart() {
    stageIndex = popCount = 0;
    barFull = false;
    showRing(0);
    reShowProp(kCurrent);
}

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

void FillUpManage::touchFaild() {
    multiple = 1;
    multipleTime = 0;
    hideFenwei();

    int clears = std::exchange(popCount, 0);
    while (stageIndex > 0)
        clears += config.stages.at(--stageIndex).popNum;
    reShowProp(kCurrent);

    std::vector<Action> rewind;
    while (clears-- > 0)
        rewind.push_back(sequence(call([this, clears] { showRing(ValueOfBar(clears)); }), delay(kRewindStep)));
    rewind.push_back(call([this] {
        barFull = false;
        drawFromStage();
        // Play has gone on meanwhile.
        showRing(ValueOfBar(kCurrent));
    }));
    run(sequence(std::move(rewind)));
}

void FillUpManage::drawFromStage() {
    stageDraw = pickSome(currentStage().randList, 1, kz::random).front();
}

void FillUpManage::restartCombo() {
    eliminateTime = static_cast<int>(currentStage().eliminateTime);
}

void FillUpManage::tickMultiplier() {
    if (multipleTime <= 0) {
        if (stageIndex == kLastStage && barFull)
            barRestart();
        multiple = 1;
    } else if (--multipleTime == 0) {
        multiple = 1;
        hideFenwei();
        kz::LogShow(timeNumber, "The multiplier has run out");
    }
}

void FillUpManage::tickCombo() {
    if (eliminateTime >= 0 && --eliminateTime == kNoCombo)
        touchFaild();
}

void FillUpManage::testupdate() {
    const auto write = [this](const char* name, const char* format, int value) {
        if (auto* label = child<TextNode>(name))
            label->setText(kzTTFLabel::getNameByInt(format, value));
    };
    write("test1", "multiple: %d", multiple);
    write("test2", "multiple time: %d", multipleTime);
    write("test3", "eliminate time: %d", eliminateTime);
}
