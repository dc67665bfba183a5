#pragma once

#include "engine/graphics/DrawList.h"

#include <memory>
#include <optional>

namespace engine::backend {

/// A screen without a window, drawn by SDL's software renderer. Like a window's, its picture lasts from one frame to
/// the next, so that it draws each frame the same way.
class Offscreen {
public:
    /// `density` pixels to a design unit. Region drawing is as the settings say unless asked for or against.
    Offscreen(Size design, int density, std::optional<bool> regionDrawing = std::nullopt);
    ~Offscreen();

    void draw(const DrawList& list);
    [[nodiscard]] Bitmap picture() const;
    /// Whether another screen of the same size shows the same pixels.
    [[nodiscard]] bool showsTheSame(const Offscreen& other) const;
    [[nodiscard]] Size design() const { return mDesign; }

private:
    struct Parts;

    Size mDesign;
    std::unique_ptr<Parts> mParts;
};

} // namespace engine::backend
