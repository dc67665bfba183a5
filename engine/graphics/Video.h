#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

namespace backend {
class VideoDecoder;
}

/// Plays an MP4 file without its sound, stretched to the node's size. It stays empty when the file is no video, or
/// when ffmpeg is not installed.
class Video : public Node {
public:
    static Video* create() { return make<Video>(); }
    Video();
    ~Video() override;

    /// Starts from the beginning, in the size that the node has now.
    void play(const std::string& file, bool loops);

    /// How many frames it has shown since `play`.
    [[nodiscard]] int frameCount() const { return mFrameCount; }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Pen& pen) const override;

private:
    std::unique_ptr<backend::VideoDecoder> mDecoder;
    SpriteFrame mFrame;
    float mUntilNextFrame = 0;
    int mFrameCount = 0;
};

} // namespace engine
