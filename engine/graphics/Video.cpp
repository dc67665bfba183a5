/*
 * Shows a decoder's pictures at a steady pace. `play` starts the decoder, `update` takes at most
 * one picture from it per call, and `draw` stretches the latest over the node.
 */
#include "engine/graphics/Video.h"

#include "engine/backend/VideoDecoder.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kFrameSeconds = 1.0f / backend::VideoDecoder::kFramesPerSecond;

} // namespace

Video::Video() {
    setAnchor(kCenterAnchor);
    enableUpdates();
}

// Defined here, where `VideoDecoder` is a complete type, as the `unique_ptr` needs to delete it.
Video::~Video() = default;

void Video::play(const std::string& file, bool loops) {
    // Cleared before the file is read, so a failed start leaves the node empty and not on the old
    // video.
    mDecoder = nullptr;
    mFrame = {};
    mFrameCount = 0;
    const auto bytes = files::read(file);
    if (!bytes)
        return reportBadResource(file);
    // A node of 100 by 50 units is decoded at 200 by 100 pixels. One without an area starts no
    // decoder.
    const int width = static_cast<int>(size().width * kPixelsPerUnit);
    const int height = static_cast<int>(size().height * kPixelsPerUnit);
    if (width > 0 && height > 0)
        mDecoder = backend::VideoDecoder::start(*bytes, width, height, loops);
}

void Video::update(float seconds) {
    // A late frame delays the rest, which for a looping picture is better than a rush to catch up.
    mUntilNextFrame = std::max(mUntilNextFrame - seconds, -kFrameSeconds / 2);
    if (!mDecoder || mUntilNextFrame > 0)
        return;
    // Without a new picture the last one stays, and the next update asks again.
    if (auto bitmap = mDecoder->nextFrame()) {
        mFrame = SpriteFrame::of(Texture::fromBitmap(std::move(*bitmap)));
        // Added, not assigned, so that a small delay shortens the next wait.
        mUntilNextFrame += kFrameSeconds;
        ++mFrameCount;
    }
}

void Video::draw(DrawList& list, const Pen& pen) const {
    list.addSprite(pen, mFrame, {{}, size()}, color());
}

} // namespace engine
