/*
 * Makes the words shown at a level's start and handles the sound, report and ad around it. Level
 * and goal texts pass through `bannerLabel`, which picks the language, and then
 * `createBannerLabel`, which gives them their look. Banners remove themselves at the end of their
 * motion, so nobody has to keep them.
 */
#include "game/modes/common/LevelBanner.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kBannerFontSize = 50;
constexpr float kBannerRise = 200;
constexpr float kBannerHold = 1.1f;
constexpr float kGoalDrop = 50;
/// Keeps the words readable over blocks of any colour.
constexpr Color kInk{26, 20, 80};

Label* bannerLabel(const char* key, const char* secondLanguageFormat, int value) {
    const bool isSecondLanguage = gameData().language == GameData::kSecondLanguage;
    const std::string format = isSecondLanguage ? secondLanguageFormat : kzTTFLabel::getStringByKey(key);
    return createBannerLabel(kzTTFLabel::getNameByInt(format, value));
}

} // namespace

Label* createBannerLabel(std::string text) {
    return Label::create(std::move(text), {.font = kz::kGameFont, .size = kBannerFontSize, .outline = kInk});
}

Label* createLevelLabel(int level) {
    return bannerLabel("guanshu", "Level: %d", level);
}

Label* createGoalLabel(int target) {
    return bannerLabel("mubiao", "Goal:%d", target);
}

void announceLevel(int level) {
    // A level below 1 is neither sounded nor reported.
    if (level == 1)
        kzMusic::playEffect("video/ReadyGo.mp3");
    if (level >= 1)
        kz::levelUMCount(level, kz::LevelPhase::Started);
}

Action bannerMotion(Action meanwhile) {
    return sequence(moveBy(0.3f, {0, kBannerRise}), std::move(meanwhile), fadeOut(0.3f), removeSelf());
}

void showLevelBanner(Node* parent, Vec2 start, int level, int target, int z) {
    Label* title = parent->add(createLevelLabel(level), {.at = start, .z = z});
    // Rise, hold and fade take 0.3 + 1.1 + 0.3 = 1.7 s. The goal's own steps below add up to the
    // same, so both labels vanish together; change one and the other must follow.
    title->run(bannerMotion(delay(kBannerHold)));

    Label* goal = parent->add(createGoalLabel(target), {.at = start - Vec2{0, kGoalDrop}, .z = z});
    // Anchored at its top edge, the goal swells downward and sideways, not up into the title.
    goal->setAnchor({0.5f, 1});
    // Once it has risen, the goal swells once to draw the eye.
    goal->run(sequence(moveBy(0.3f, {0, kBannerRise}), delay(0.2f), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1), delay(0.5f),
                       fadeOut(0.3f), removeSelf()));
}

void openLevelWinAd(int level) {
    // The exchange clears the flag as it reads it, so a set flag holds back a single call, and
    // `showOfLevelwin` is not asked in that call.
    if (!std::exchange(gameData().skipLevelWinAd, false) && kz::showOfLevelwin(level))
        Logic::openAd("level_win");
}
