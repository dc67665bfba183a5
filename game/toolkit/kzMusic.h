#pragma once

#include <string>

/// Sound that obeys the player's setting: while that is off, none of these does anything.
class kzMusic {
public:
    static constexpr const char* kMenuMusic = "video/music.mp3";
    static constexpr const char* kFillUpMusic = "video/FillUp/bgm_fillup.mp3";

    static void playBackgroundMusic(const std::string& file, bool loop = true);
    static void stopBackgroundMusic();

    /// Gives the id to stop the effect by, or 0 when nothing is played.
    static unsigned playEffect(const std::string& file, bool loop = false);
    /// The sound of a button.
    static void playTap() { playEffect("video/tap.mp3"); }
    static void stopEffect(unsigned id);
    static void stopAllEffects();
};
