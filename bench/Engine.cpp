// A thousand moving sprites: the engine's own work on them, and a whole frame beside SDL drawing the same quads.

#include "bench/Figures.h"
#include "engine/backend/Offscreen.h"
#include "engine/backend/Renderer.h"
#include "tests/support/engine/Driver.h"

using namespace engine;
using namespace std::chrono_literals;
using engine::testing::Driver;

namespace {

constexpr int kSprites = 1000, kSide = 16, kPerRow = 32;
constexpr SDL_Rect kScreen{0, 0, 640, 1136};

// An alpha below 255 means that the pixels have to be blended, not just copied.
const Bitmap kPicture{kSide, kSide, std::vector(std::size_t{kSide} * kSide, kYellow.withAlpha(200))};

void addSprites(Node* scene) {
    const SpriteFrame frame = SpriteFrame::of(Texture::fromBitmap(kPicture));
    // More than a pixel a frame, so that every frame changes all over, even as the software renderer fills it.
    const Action sway = forever(sequence(moveBy(0.5f, {40, 40}), moveBy(0.5f, {-40, -40})));
    // Sprite 33 is in column 33 % 32 = 1 and row 33 / 32 = 1, so it stands at (2, 2) * 19 = (38,
    // 38). Steps of 19 leave gaps of 3 between pictures 16 wide, and the 32nd column, at 608,
    // still fits the width of 640.
    for (int i = 0; i < kSprites; ++i)
        scene->add(Sprite::create(frame), {.at = Vec2(i % kPerRow + 1, i / kPerRow + 1) * 19})->run(sway);
}

/// SDL's software renderer, which needs no display.
struct Canvas {
    // The order of the members matters: the renderer is made from the surface, and as members are
    // destroyed in reverse, it goes before the surface it draws into.
    backend::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, kScreen.w, kScreen.h, 32, SDL_PIXELFORMAT_RGB888)};
    backend::Renderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

// Moves the sprites and lists them without drawing, so the difference from wholeFrame is the cost
// of the drawing.
void updateSprites(benchmark::State& state) {
    Driver driver;
    addSprites(driver.openScene());
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        driver.step();
        stage().render(list);
    }
}

void wholeFrame(benchmark::State& state) {
    Driver driver;
    addSprites(driver.openScene());
    backend::Offscreen screen(visibleSize(), 1);
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        driver.step();
        stage().render(list);
        screen.draw(list);
    }
}

// The floor for wholeFrame. The geometry is taken from the engine once, before the loop, which
// then contains SDL calls alone; the sprites stand still.
void bareFrame(benchmark::State& state) {
    Driver driver;
    addSprites(driver.openScene());
    DrawList list;
    stage().render(list);
    std::vector<SDL_Vertex> vertices;
    list.forEachPolygon([&](const Material&, std::span<const Vertex> corners) {
        // SDL_RenderGeometry takes triangles, so each quad becomes two that share the diagonal
        // from corner 0 to corner 2. A thousand sprites make 6,000 vertices.
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            const Vertex& corner = corners[i];
            // The stage counts y from the bottom and SDL from the top: at a height of 1136, y =
            // 100 becomes 1036.
            vertices.push_back({{corner.position.x, visibleSize().height - corner.position.y},
                                {255, 255, 255, 255},
                                {corner.uv.x, corner.uv.y}});
        }
    });

    const Canvas canvas;
    SDL_Renderer* sdl = canvas.renderer.sdl();
    const backend::Handle<SDL_Texture, SDL_DestroyTexture> texture(
        SDL_CreateTexture(sdl, backend::kPixelFormat, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    SDL_UpdateTexture(texture.get(), nullptr, kPicture.pixels.data(), kSide * sizeof(Color));
    // A texture from SDL_CreateTexture starts without blending, and plain copying would make the
    // floor too low for a fair comparison.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    for ([[maybe_unused]] auto frame : state) {
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        // SDL may queue its drawing commands; the flush makes it carry them out inside the timed
        // loop.
        SDL_RenderFlush(sdl);
    }
}

BENCHMARK(updateSprites);
BENCHMARK(wholeFrame);
BENCHMARK(bareFrame);
const bench::Figure kUpdate("Updating 1,000 sprites and listing them", "updateSprites", bench::atMost(500us));
// A floor of 4 ms would allow the whole frame 5 ms.
const bench::Figure kFrame("A whole frame (software renderer)", "wholeFrame", bench::timesFloor(1.25, "bareFrame"));

} // namespace
