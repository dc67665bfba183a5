// Videos for a headless game without a Java VM: the real ad manager and the packaged configuration, over a platform
// on which every load succeeds at once and an opened video waits for the test.
//
//     support::FakeAds& ads = support::FakeAds::install();   // before the game starts
//     tap("Button_video");
//     ads.finishVideo();                                     // the reward has arrived when this returns
#pragma once

#include <string>

namespace support {

class FakeAds {
public:
    /// Has to come before the game's first call to `ADManager`. Videos are ready once `ADManager::init` has run.
    /// Calling it again gives the same object.
    static FakeAds& install();

    /// The position of the video that is playing; empty when none is.
    [[nodiscard]] virtual std::string playingVideo() const = 0;

    /// Both fail the test when no video is playing.
    virtual void finishVideo() = 0;
    virtual void closeVideoEarly() = 0;

    /// With false, the loaded videos are lost and new loads fail, until it is true again.
    virtual void setVideosAvailable(bool available) = 0;

protected:
    virtual ~FakeAds() = default;
};

} // namespace support
