#pragma once

#include "engine/graphics/DrawList.h"

#include <memory>
#include <optional>

namespace engine::backend {

/// A screen without a window of its own, drawn by SDL's software renderer or, on a hidden window, by another. Like a
/// window's, its picture lasts from one frame to the next, so that it draws each frame the same way.
class Offscreen {
public:
    /// `density` pixels to a design unit. Region drawing is as the settings say unless asked for or against.
    Offscreen(Size design, int density, std::optional<bool> regionDrawing = std::nullopt);
    /// Drawn by the renderer of that name on a hidden window of one pixel to a design unit, on a display or on SDL's
    /// offscreen video. Null when SDL can make neither, or no such renderer.
    static std::unique_ptr<Offscreen> onWindow(Size design, const char* driver, bool regionDrawing);
    ~Offscreen();

    void draw(const DrawList& list);
    [[nodiscard]] Bitmap picture() const;
    /// Whether another screen of the same size shows the same pixels.
    [[nodiscard]] bool showsTheSame(const Offscreen& other) const;
    [[nodiscard]] Size design() const { return mDesign; }
    [[nodiscard]] int framesInRegions() const;

private:
    struct Parts;

    Offscreen(Size design, std::unique_ptr<Parts> parts);

    Size mDesign;
    std::unique_ptr<Parts> mParts;
};

} // namespace engine::backend
