#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels, row by row from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color> pixels;
};

/// A picture and its size in design units. Its pixels are only made when it is first drawn, and then live with the
/// renderer alone.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    /// `scale` is the number of pixels to a design unit.
    Texture(std::string name, Size size, float scale, Painter painter);

    /// From the bytes of a PNG or JPEG file, which may come from anywhere, halved until no side is above `maxSide`
    /// pixels. Null when they are no picture. It decodes them at once, and may be called on any thread.
    [[nodiscard]] static Ref<Texture> fromBytes(std::string_view bytes, int maxSide = 1024);
    [[nodiscard]] static Ref<Texture> fromBitmap(Bitmap bitmap);

    [[nodiscard]] const std::string& name() const { return mName; }
    [[nodiscard]] Size size() const { return mSize; }
    [[nodiscard]] float scale() const { return mScale; }
    [[nodiscard]] Bitmap paint() const { return mPainter(); }

private:
    std::string mName;
    Size mSize;
    float mScale;
    Painter mPainter;
};

/// A rectangle of a texture, in design units from its top left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    /// All of a texture; nothing for a null one.
    [[nodiscard]] static SpriteFrame of(Ref<Texture> texture);
};

/// The picture of a file, from the cache. Null, and reported as a bad resource, when it cannot be read.
[[nodiscard]] Ref<Texture> loadTexture(const std::string& file);

/// Forgets the cached textures that nothing holds. Those in recent use are spared, so that calling this often does
/// not make a page load its pictures every time it opens.
void dropUnusedTextures();

void registerSpriteFrame(const std::string& name, SpriteFrame frame);
/// Registers the frames of a sheet's property list, and gives their names in ascending order.
std::vector<std::string> registerSpriteFrames(const std::string& listFile, const std::string& pictureFile);
/// Null when no frame has that name.
[[nodiscard]] const SpriteFrame* findSpriteFrame(const std::string& name);

} // namespace engine
