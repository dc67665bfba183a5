/*
 * Plays effects and music through SDL_mixer. Effects are kept by file name and turn from file
 * bytes into decoded sound when first played, while music is a single stream over bytes held
 * beside it. Each channel remembers the id it was last given, so effects can be stopped by id. The
 * mixer is created only once the device is open, and closes it at the end.
 */
#include "engine/backend/Mixer.h"

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace engine::backend {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kAnyChannel = -1, kEndlessly = -1;

class Mixer final : public Speaker {
public:
    Mixer() { Mix_AllocateChannels(kChannelCount); }
    // Sounds have to be freed before the device closes, and the members would go only after this
    // body.
    ~Mixer() override {
        mMusic.reset();
        mEffects.clear();
        Mix_CloseAudio();
    }

    /// Decoded, an effect takes ten times the room of its file, so only those that have played are kept decoded; the
    /// others wait as their file's bytes, which take a moment to decode.
    void loadEffect(const std::string& file) override {
        const auto [entry, isNew] = mEffects.try_emplace(file);
        // Reads the file only for a new entry. A missing one keeps its empty entry, so loading it
        // again neither reads nor reports it.
        if (isNew && !(entry->second.bytes = files::read(file)))
            reportBadResource(file);
    }

    void playEffect(unsigned id, const std::string& file, bool loop) override {
        // The counts differ: here 0 means no repeat, while `Mix_PlayMusic` takes 1 for a single
        // play. The result is -1 when no channel is free or the effect has no sound, and then no
        // id is noted.
        const int channel = Mix_PlayChannel(kAnyChannel, effect(file), loop ? kEndlessly : 0);
        if (channel >= 0)
            mEffectOnChannel[channel] = id;
    }

    void stopEffect(unsigned id) override {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (mEffectOnChannel[channel] == id)
                Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(kAnyChannel); }

    void playMusic(const std::string& file, bool loop) override {
        // The old music streams from `mMusicBytes`, so it must go before they are replaced.
        mMusic.reset();
        mMusicBytes = files::read(file).value_or("");
        mMusic.reset(Mix_LoadMUS_RW(streamOf(mMusicBytes), SDL_TRUE));
        if (mMusic)
            Mix_PlayMusic(mMusic.get(), loop ? kEndlessly : 1);
        else
            reportBadResource(file);
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void stopMusic() override { mMusic.reset(); }
    [[nodiscard]] bool hasMusicEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    struct Effect {
        /// The file, until it is decoded.
        std::optional<std::string> bytes;
        Handle<Mix_Chunk, Mix_FreeChunk> sound;
        bool isDecoded = false;
    };

    Mix_Chunk* effect(const std::string& file) {
        const auto [entry, isNew] = mEffects.try_emplace(file);
        Effect& effect = entry->second;
        // Marked before the attempt, so a file that fails to decode is not tried again.
        if (!std::exchange(effect.isDecoded, true)) {
            const std::optional<std::string> bytes = isNew ? files::read(file) : std::move(effect.bytes);
            // Moving from an optional leaves it holding a string; this empties it.
            effect.bytes.reset();
            effect.sound.reset(Mix_LoadWAV_RW(streamOf(bytes.value_or("")), SDL_TRUE));
            // One that was missing has been reported already.
            if (!effect.sound && (isNew || bytes))
                reportBadResource(file);
        }
        return effect.sound.get();
    }

    std::map<std::string, Effect> mEffects;
    std::array<unsigned, kChannelCount> mEffectOnChannel{};
    /// What the music streams from.
    std::string mMusicBytes;
    Handle<Mix_Music, Mix_FreeMusic> mMusic;
};

} // namespace

std::unique_ptr<Speaker> openSpeaker() {
    // The mixer library keeps its errors in SDL's own, so one message serves both failures.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Mixer>();
}

} // namespace engine::backend
