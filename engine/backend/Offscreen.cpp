#include "engine/backend/Offscreen.h"

#include "engine/backend/Canvas.h"

#include <cstring>

namespace engine::backend {

struct Offscreen::Parts {
    Parts(int width, int height, bool regionDrawing)
        : area{0, 0, width, height}, surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kScreenFormat)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())), canvas(renderer, regionDrawing) {}

    SDL_Rect area;
    Surface surface;
    Renderer renderer;
    Canvas canvas;
};

Offscreen::Offscreen(Size design, int density, std::optional<bool> regionDrawing)
    : mDesign(design), mParts(std::make_unique<Parts>(density * static_cast<int>(design.width),
                                                      density * static_cast<int>(design.height),
                                                      regionDrawing.value_or(Canvas::isRegionDrawingOn()))) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const DrawList& list) {
    mParts->canvas.draw(list, mDesign, mParts->area);
    SDL_RenderFlush(mParts->renderer.sdl());
}

bool Offscreen::showsTheSame(const Offscreen& other) const {
    const SDL_Surface *mine = mParts->surface.get(), *theirs = other.mParts->surface.get();
    if (mine->w != theirs->w || mine->h != theirs->h)
        return false;
    const auto rowBytes = static_cast<std::size_t>(mine->w) * mine->format->BytesPerPixel;
    for (int row = 0; row < mine->h; ++row) {
        if (std::memcmp(static_cast<const char*>(mine->pixels) + static_cast<std::ptrdiff_t>(row) * mine->pitch,
                        static_cast<const char*>(theirs->pixels) + static_cast<std::ptrdiff_t>(row) * theirs->pitch,
                        rowBytes) != 0)
            return false;
    }
    return true;
}

Bitmap Offscreen::picture() const {
    return toBitmap(mParts->surface.get());
}

} // namespace engine::backend
