#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace engine::backend {

/// What the head of a picture file says.
struct PictureInfo {
    int width = 0, height = 0;
    float scale = 1;
};

/// Nothing for bytes that are neither PNG nor JPEG, or that claim an absurd size.
[[nodiscard]] std::optional<PictureInfo> inspectPicture(std::string_view bytes);

/// Decodes a picture that has passed `inspectPicture`; an empty bitmap when it turns out to be damaged.
[[nodiscard]] Bitmap decodePicture(std::string_view bytes);

/// Half as wide and half as high, rounded up.
[[nodiscard]] Bitmap halved(const Bitmap& bitmap);

/// Gives clear pixels the colour of a neighbour, so that filtering draws no dark rim around a shape.
void bleedEdges(Bitmap& bitmap);

bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace engine::backend
