#pragma once

#include "engine/graphics/Texture.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string_view>

namespace engine::backend {

/// Turns an MP4 into pictures by way of ffmpeg. That runs as a child process and is given only the bytes, so the game
/// links no codec and a hostile file cannot bring it down.
class VideoDecoder {
public:
    static constexpr int kFramesPerSecond = 30;

    /// Null when ffmpeg cannot be started. A file that is no MP4 just never gives a frame.
    [[nodiscard]] static std::unique_ptr<VideoDecoder> start(std::string_view mp4, int width, int height, bool loops);

    /// Takes over the child process and the pipe that it writes to.
    VideoDecoder(pid_t child, int pipe, int width, int height);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// Never waits: nothing when the next frame is not whole yet. The child decodes only a few frames ahead.
    [[nodiscard]] std::optional<Bitmap> nextFrame();

private:
    pid_t mChild;
    int mPipe;
    Bitmap mFrame;
    std::size_t mBytesRead = 0;
};

} // namespace engine::backend
