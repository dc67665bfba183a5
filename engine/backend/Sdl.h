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

/// The index for SDL_CreateRenderer of the renderer with this name, or -1 when there is none.
[[nodiscard]] inline int renderDriverIndex(const char* name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && SDL_strcasecmp(info.name, name) == 0)
            return index;
    }
    return -1;
}

/// An empty bitmap for a null surface.
[[nodiscard]] Bitmap toBitmap(SDL_Surface* surface);

} // namespace engine::backend
