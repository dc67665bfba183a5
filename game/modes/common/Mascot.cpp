/*
 * Keeps a figure looping one of its standing animations, picked at random, and returns it there
 * after each single performance.
 */
#include "game/modes/common/Mascot.h"

#include "game/modes/common/Praise.h"
#include "game/toolkit/Toolkit.h"

using namespace engine;

Mascot* Mascot::addTo(Node* manager, int stands) {
    return manager->add(make<Mascot>(stands), {.at = kz::posChange({96, 975}), .z = kZ, .name = "people"});
}

bool Mascot::init(int stands) {
    registerFile("animation/yellowman/yellowman.ExportJson");
    Armature::init("yellowman");
    mStands = stands;
    setScale(0.27f);
    stand();
    return true;
}

void Mascot::stand() {
    play(kzTTFLabel::getNameByInt("stand%d", kz::randomBelow(mStands) + 1), Playback::Loop);
}

// Needs a real name: the null that `praiseGroup` gives for small groups cannot become a
// `string_view`.
void Mascot::cheerFor(std::string_view praise) {
    perform(praise == kGoodPraise ? "cheer2" : "cheer3");
}

void Mascot::perform(const std::string& animation, std::function<void()> then) {
    play(animation, Playback::Once);
    // `then` runs before `stand`, so an animation it started on this figure would be replaced at
    // once.
    onComplete([this, then = std::move(then)](const std::string&) {
        if (then)
            then();
        stand();
    });
}
