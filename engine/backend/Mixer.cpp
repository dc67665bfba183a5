#include "engine/backend/Mixer.h"

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine::backend {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kAnyChannel = -1, kEndlessly = -1;

class Mixer final : public Speaker {
public:
    Mixer() { Mix_AllocateChannels(kChannelCount); }
    ~Mixer() override {
        mMusic.reset();
        mEffects.clear();
        Mix_CloseAudio();
    }

    void loadEffect(const std::string& file) override { effect(file); }

    void playEffect(unsigned id, const std::string& file, bool loop) override {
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
    Mix_Chunk* effect(const std::string& file) {
        const auto [entry, isNew] = mEffects.try_emplace(file);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV_RW(streamOf(files::read(file).value_or("")), SDL_TRUE));
            if (!entry->second)
                reportBadResource(file);
        }
        return entry->second.get();
    }

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> mEffects;
    std::array<unsigned, kChannelCount> mEffectOnChannel{};
    /// What the music streams from.
    std::string mMusicBytes;
    Handle<Mix_Music, Mix_FreeMusic> mMusic;
};

} // namespace

std::unique_ptr<Speaker> openSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Mixer>();
}

} // namespace engine::backend
