/*
 * Keeps the state of music and effects itself and passes the sounds on to a speaker if there is
 * one. Ids, music state and reports of missing files therefore come out the same without a
 * speaker.
 */
#include "engine/platform/Audio.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/NeverDestroyed.h"

namespace engine {

bool Audio::isPresent(const std::string& file) {
    const bool present = files::exists(file);
    if (!present)
        reportBadResource(file);
    return present;
}

void Audio::preloadEffect(const std::string& file) {
    if (isPresent(file) && mSpeaker)
        mSpeaker->loadEffect(file);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    // Counted even when nothing can be played, so the first id is 1 and the caller always has one
    // to pass to `stopEffect`.
    ++mLastEffectId;
    if (isPresent(file) && mSpeaker)
        mSpeaker->playEffect(mLastEffectId, file, loop);
    return mLastEffectId;
}

void Audio::stopEffect(unsigned id) {
    if (mSpeaker)
        mSpeaker->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (mSpeaker)
        mSpeaker->stopAllEffects();
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes before the check, so a missing file leaves silence and not the earlier track.
    stopMusic();
    if (!isPresent(file))
        return;
    mMusic = Music::Playing;
    if (mSpeaker)
        mSpeaker->playMusic(file, loop);
}

void Audio::pauseMusic() {
    // Without this, pausing stopped music would let `resumeMusic` mark it as playing.
    if (mMusic != Music::Playing)
        return;
    mMusic = Music::Paused;
    if (mSpeaker)
        mSpeaker->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (mMusic != Music::Paused)
        return;
    mMusic = Music::Playing;
    if (mSpeaker)
        mSpeaker->setMusicPaused(false);
}

void Audio::stopMusic() {
    mMusic = Music::Stopped;
    if (mSpeaker)
        mSpeaker->stopMusic();
}

bool Audio::isMusicPlaying() const {
    // The end of a track is never written to `mMusic`, so the speaker is asked. Without one, music
    // counts as playing until it is paused or stopped.
    return mMusic == Music::Playing && !(mSpeaker && mSpeaker->hasMusicEnded());
}

Audio& audio() {
    static zuviru::NeverDestroyed<Audio> instance;
    return *instance;
}

} // namespace engine
