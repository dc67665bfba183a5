#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What makes the sounds audible. Without one the game runs silent, and otherwise just the same.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void loadEffect(const std::string& file) = 0;
    virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    /// Whether music that does not loop has come to its end.
    [[nodiscard]] virtual bool hasMusicEnded() const = 0;
};

/// One track of music, and effects that overlap. Engine thread only.
class Audio {
public:
    void setSpeaker(std::unique_ptr<Speaker> speaker) { mSpeaker = std::move(speaker); }

    void preloadEffect(const std::string& file);
    /// Gives an id above 0 to stop it by.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();

    /// Music is streamed, so this only checks that the file is there.
    void preloadMusic(const std::string& file) { isPresent(file); }
    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    /// Does nothing unless the music is paused.
    void resumeMusic();
    void stopMusic();
    /// Paused music is not playing.
    [[nodiscard]] bool isMusicPlaying() const;

private:
    enum class Music { Stopped, Playing, Paused };

    static bool isPresent(const std::string& file);

    std::unique_ptr<Speaker> mSpeaker;
    Music mMusic = Music::Stopped;
    unsigned mLastEffectId = 0;
};

[[nodiscard]] Audio& audio();

} // namespace engine
