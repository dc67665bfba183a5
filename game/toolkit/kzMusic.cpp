/*
 * Passes music and effect calls on to the engine's audio while soundOn is set. The flag is read
 * afresh at each call, so a stop made after it is cleared does not reach the engine.
 */
#include "game/toolkit/kzMusic.h"

#include "engine/platform/Audio.h"
#include "game/data/GameData.h"

void kzMusic::playBackgroundMusic(const std::string& file, bool loop) {
    if (gameData().soundOn)
        engine::audio().playMusic(file, loop);
}

void kzMusic::stopBackgroundMusic() {
    if (gameData().soundOn)
        engine::audio().stopMusic();
}

unsigned kzMusic::playEffect(const std::string& file, bool loop) {
    return gameData().soundOn ? engine::audio().playEffect(file, loop) : 0;
}

void kzMusic::stopEffect(unsigned id) {
    if (gameData().soundOn)
        engine::audio().stopEffect(id);
}

void kzMusic::stopAllEffects() {
    if (gameData().soundOn)
        engine::audio().stopAllEffects();
}
