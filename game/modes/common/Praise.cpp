/*
 * The default language adds a "Z" mark to a file's path, in front of a picture's name and behind a
 * sound's, so both kinds must exist for a word in each language. A praise on screen is driven by
 * one chain of actions that ends in its removal.
 */
#include "game/modes/common/Praise.h"

#include "game/toolkit/Toolkit.h"

using namespace engine;

namespace {

bool isDefaultLanguage() {
    return gameData().language == GameData::kDefaultLanguage;
}

} // namespace

Sprite* createPraise(const std::string& name) {
    return Sprite::create((isDefaultLanguage() ? "animation/tupian/Z_" : "animation/tupian/") + name);
}

Action blinkThrice(float secondsEachWay) {
    return repeat(3, sequence(fadeOut(secondsEachWay), fadeIn(secondsEachWay)));
}

void showPraise(Node* parent, const std::string& name, const Placement& placement, const PraiseMotion& motion) {
    Sprite* praise = parent->add(createPraise(name), placement);
    praise->setScale(motion.scale);
    praise->run(sequence(blinkThrice(motion.blink), scaleTo(0.2f, motion.endScale), delay(motion.hold),
                         fadeOut(motion.fade), removeSelf()));
}

void playPraiseSound(const std::string& name) {
    // The extension is cut at the last dot: "great.png" gives "video/great_Z.mp3" in the default
    // language.
    kzMusic::playEffect("video/" + name.substr(0, name.rfind('.')) + (isDefaultLanguage() ? "_Z.mp3" : ".mp3"));
}
