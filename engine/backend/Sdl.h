#pragma once

#include "engine/graphics/Texture.h"

#include <SDL.h>

/// What the backend's files share about SDL.
namespace engine::backend {

template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <typename T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// The order of a `Color`'s bytes.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

/// The format of a window's pixels, and so of the canvas that keeps a picture of them.
inline constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_RGB888;

/// The bytes must outlive the stream.
inline SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// An empty bitmap for a null surface.
[[nodiscard]] Bitmap toBitmap(SDL_Surface* surface);

} // namespace engine::backend
