#pragma once

#include "engine/graphics/Texture.h"

namespace engine::backend {

/// A typeface at one size, with the fallback fonts behind it for the characters that it lacks.
class Font {
public:
    /// Pixels to a design unit in which text is painted.
    static constexpr float kScale = 2;

    /// Fonts are kept for good. A name that is no font file gives the game's own font.
    [[nodiscard]] static const Font& get(const std::string& name, float size);

    virtual ~Font() = default;

    /// The size of one line of UTF-8, in design units.
    [[nodiscard]] virtual Size measure(const std::string& line) const = 0;
    /// The line in white.
    [[nodiscard]] virtual Bitmap paint(const std::string& line) const = 0;
};

} // namespace engine::backend
