/*
 * Makes textures from files, bytes or bitmaps, and caches those of files by name. A file's texture
 * carries a painter that reads the file again when the pixels are wanted, so a cached one costs
 * little more than its size and name. Sprite frames live in a second table, and each holds its
 * texture, which counts as a use when the cache is purged.
 */
#include "engine/graphics/Texture.h"

#include "engine/backend/Pictures.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/NeverDestroyed.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// How many purges in a row a texture may go unused.
constexpr int kPurgesOfGrace = 30;

struct Caches {
    // The texture is null after a failed load.
    struct Entry {
        Ref<Texture> texture;
        int idlePurges = 0;
    };

    std::unordered_map<std::string, Entry> textures;
    std::unordered_map<std::string, SpriteFrame> frames;
};

Caches& caches() {
    static zuviru::NeverDestroyed<Caches> instance;
    return *instance;
}

// Bytes whose header is no picture give an empty bitmap and never reach the decoder.
Bitmap decoded(std::string_view bytes) {
    return backend::inspectPicture(bytes) ? backend::decodePicture(bytes) : Bitmap();
}

/// Only the head of the file is read now; the pixels wait until they are wanted.
Ref<Texture> readTexture(const std::string& file) {
    const auto info = backend::inspectPicture(files::read(file).value_or(""));
    if (!info)
        return nullptr;
    // The size is in design units: 200 pixels at scale 2 make 100. The painter holds only the file
    // name, and as the file may have changed since, it has to report a failure of its own.
    return std::make_shared<Texture>(file, Size(info->width, info->height) * (1 / info->scale), info->scale, [file] {
        Bitmap bitmap = decoded(files::read(file).value_or(""));
        if (bitmap.pixels.empty())
            reportBadResource(file);
        return bitmap;
    });
}

} // namespace

Texture::Texture(std::string name, Size size, float scale, Painter painter)
    : mName(std::move(name)), mSize(size), mScale(scale), mPainter(std::move(painter)) {}

Ref<Texture> Texture::fromBytes(std::string_view bytes, int maxSide) {
    Bitmap bitmap = decoded(bytes);
    // With a limit of 1024, a picture of 4096 by 2048 is halved twice, to 1024 by 512. A failed
    // decoding has sides of 0 and passes straight through.
    while (std::max(bitmap.width, bitmap.height) > maxSide)
        bitmap = backend::halved(bitmap);
    return bitmap.pixels.empty() ? nullptr : fromBitmap(std::move(bitmap));
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap) {
    const Size size(bitmap.width, bitmap.height);
    // The painter returns a copy and keeps its own pixels, so it can be called again.
    return std::make_shared<Texture>("", size, 1, [bitmap = std::move(bitmap)] { return bitmap; });
}

SpriteFrame SpriteFrame::of(Ref<Texture> texture) {
    // Read before the texture is moved from in the next line.
    const Size size = texture ? texture->size() : Size();
    return {std::move(texture), {{}, size}};
}

Ref<Texture> loadTexture(const std::string& file) {
    // A file that fails keeps an entry with a null texture, so the next call tries it again and
    // reports it again.
    Caches::Entry& entry = caches().textures[file];
    entry.idlePurges = 0;
    if (!entry.texture)
        entry.texture = readTexture(file);
    if (!entry.texture)
        reportBadResource(file);
    return entry.texture;
}

void dropUnusedTextures() {
    // A count of 1 is the cache's own reference. An entry goes at the 31st purge in a row that
    // finds it unused; a use seen by a purge, or a call of `loadTexture`, starts the count afresh.
    // Null entries have a count of 0 and age in the same way.
    for (auto& [file, entry] : caches().textures)
        entry.idlePurges = entry.texture.use_count() > 1 ? 0 : entry.idlePurges + 1;
    std::erase_if(caches().textures, [](const auto& cached) { return cached.second.idlePurges > kPurgesOfGrace; });
}

void registerSpriteFrame(const std::string& name, SpriteFrame frame) {
    caches().frames[name] = std::move(frame);
}

std::vector<std::string> registerSpriteFrames(const std::string& listFile, const std::string& pictureFile) {
    const Value list = files::readPropertyList(listFile);
    const Ref<Texture> texture = loadTexture(pictureFile);
    std::vector<std::string> names;
    for (const auto& [name, frame] : list["frames"].members()) {
        const Rect rect{{frame["x"].number(), frame["y"].number()},
                        {frame["width"].number(), frame["height"].number()}};
        const Rect whole = SpriteFrame::of(texture).rect;
        // A frame needs an area, and both its origin and its far corner must lie in the picture.
        // Others are skipped, and their names are not returned.
        if (!rect.size.empty() && whole.contains(rect.origin) && whole.contains({rect.right(), rect.top()})) {
            registerSpriteFrame(name, {texture, rect});
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

const SpriteFrame* findSpriteFrame(const std::string& name) {
    // References into an unordered map survive the adding of other frames, but registering this
    // name again changes what the pointer shows.
    const auto found = caches().frames.find(name);
    return found == caches().frames.end() ? nullptr : &found->second;
}

} // namespace engine
