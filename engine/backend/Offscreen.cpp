/*
 * Draws frames into a surface in memory, to be read back or compared. Without a named driver SDL's
 * software renderer writes straight onto the surface; with one, a hidden window is drawn on and
 * its pixels are copied over after each frame. Both ways draw through the same kind of canvas.
 * Comparing and taking the picture look only at the surface, so they show the last `draw`.
 */
#include "engine/backend/Offscreen.h"

#include "engine/backend/Canvas.h"

#include <cstring>

namespace engine::backend {

namespace {

/// Keeps SDL's video up for a window.
class Video {
public:
    // SDL counts the starts of a subsystem, so each success needs exactly one quit. A failed start
    // gets none, and copies are forbidden because each would quit again.
    explicit Video(bool wanted) : mIsOn(wanted && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (mIsOn)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    [[nodiscard]] bool isOn() const { return mIsOn; }

private:
    bool mIsOn;
};

SDL_Renderer* makeRenderer(SDL_Surface* surface, SDL_Window* window, const char* driver) {
    if (!driver)
        return SDL_CreateSoftwareRenderer(surface);
    return window ? SDL_CreateRenderer(window, renderDriverIndex(driver), 0) : nullptr;
}

} // namespace

// The order of the members matters: each is built from earlier ones, and they go in reverse, so
// the canvas and renderer are gone before the window, and the window before video shuts down.
struct Offscreen::Parts {
    /// Without a driver, the software renderer draws straight onto the surface; with one, the driver's draws on a
    /// hidden window, whose pixels the surface takes after each frame.
    Parts(int width, int height, bool regionDrawing, const char* driver = nullptr)
        : area{0, 0, width, height}, surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kScreenFormat)),
          video(driver != nullptr),
          window(video.isOn() ? SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN) : nullptr),
          renderer(makeRenderer(surface.get(), window.get(), driver)), canvas(renderer, regionDrawing) {}

    SDL_Rect area;
    Surface surface;
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
    Canvas canvas;
};

// Fractions of the design size are dropped before scaling: a width of 320.5 at density 2 gives 640
// pixels.
Offscreen::Offscreen(Size design, int density, std::optional<bool> regionDrawing)
    : Offscreen(design, std::make_unique<Parts>(density * static_cast<int>(design.width),
                                                density * static_cast<int>(design.height),
                                                regionDrawing.value_or(Canvas::isRegionDrawingOn()))) {}

Offscreen::Offscreen(Size design, std::unique_ptr<Parts> parts) : mDesign(design), mParts(std::move(parts)) {}

std::unique_ptr<Offscreen> Offscreen::onWindow(Size design, const char* driver, bool regionDrawing) {
    auto parts =
        std::make_unique<Parts>(static_cast<int>(design.width), static_cast<int>(design.height), regionDrawing, driver);
    // A failure of video, window or driver ends in a null renderer, so this one check covers all
    // three.
    if (!parts->renderer.sdl())
        return nullptr;
    return std::unique_ptr<Offscreen>(new Offscreen(design, std::move(parts)));
}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const DrawList& list) {
    SDL_Renderer* renderer = mParts->renderer.sdl();
    mParts->canvas.draw(list, mDesign, mParts->area);
    // SDL batches its drawing. Reading the pixels carries out what is queued; drawing straight
    // onto the surface needs the flush, or the surface would lag behind.
    if (SDL_Surface* copy = mParts->surface.get(); mParts->window)
        SDL_RenderReadPixels(renderer, nullptr, copy->format->format, copy->pixels, copy->pitch);
    else
        SDL_RenderFlush(renderer);
}

bool Offscreen::showsTheSame(const Offscreen& other) const {
    const SDL_Surface *mine = mParts->surface.get(), *theirs = other.mParts->surface.get();
    if (mine->w != theirs->w || mine->h != theirs->h)
        return false;
    // Rows may be padded up to the pitch, so only the bytes of real pixels are compared. Both
    // surfaces were created in the same format.
    const auto rowBytes = static_cast<std::size_t>(mine->w) * mine->format->BytesPerPixel;
    for (int row = 0; row < mine->h; ++row) {
        if (std::memcmp(static_cast<const char*>(mine->pixels) + static_cast<std::ptrdiff_t>(row) * mine->pitch,
                        static_cast<const char*>(theirs->pixels) + static_cast<std::ptrdiff_t>(row) * theirs->pitch,
                        rowBytes) != 0)
            return false;
    }
    return true;
}

int Offscreen::framesInRegions() const {
    return mParts->canvas.framesInRegions();
}

Bitmap Offscreen::picture() const {
    return toBitmap(mParts->surface.get());
}

} // namespace engine::backend
