#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

enum class ResolutionPolicy {
    /// The design is stretched to fill the frame.
    ExactFit,
    /// The design keeps its width and is as high as the frame's shape makes it.
    FixedWidth,
};

/// The screen that the game draws on: its frame in pixels, and the design units laid over that.
class View {
public:
    static constexpr Size kDefaultFrame{640, 1136};

    explicit View(std::string name, Size frame = kDefaultFrame)
        : mName(std::move(name)), mFrame(frame), mDesign(frame) {}

    void setDesignResolution(Size design, ResolutionPolicy policy);

    [[nodiscard]] const std::string& name() const { return mName; }
    [[nodiscard]] Size frameSize() const { return mFrame; }
    /// The frame's size until a design resolution is set.
    [[nodiscard]] Size designSize() const { return mDesign; }

private:
    std::string mName;
    Size mFrame, mDesign;
};

} // namespace engine
