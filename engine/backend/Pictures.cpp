/*
 * Reads the size and scale of PNG and JPEG files without decoding them, decodes those that pass,
 * and reworks the resulting bitmaps. `inspectPicture` has to come before `decodePicture`, as it
 * turns away PNG files that are cut short. Decoded surfaces become bitmaps in one pixel format
 * with no padding between rows, which the halving, edge bleeding and saving rely on.
 */
#include "engine/backend/Pictures.h"

#include "engine/backend/Sdl.h"
#include "sdk/core/Text.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine::backend {
namespace {

using namespace std::string_view_literals;

constexpr int kMaxSide = 4096;
constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kJpegSignature = "\xff\xd8"sv;

/// Bytes beyond the end are left out.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    // The bytes 00 00 01 2C give 300. With none left in range the result is 0, which callers treat
    // as a bad size or an empty segment.
    std::size_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// A side above the limit becomes 0, which `inspectPicture` then refuses.
int side(std::size_t pixels) {
    return pixels <= kMaxSide ? static_cast<int>(pixels) : 0;
}

PictureInfo inspectPng(std::string_view bytes) {
    constexpr std::size_t kHead = 8, kChecksum = 4;
    // The `sv` literal keeps the zero byte that ends the keyword, so a longer one such as "scaled"
    // does not match.
    constexpr auto kScaleKey = "scale\0"sv;
    PictureInfo info;
    for (std::size_t at = kPngSignature.size(); at + kHead <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view kind = bytes.substr(at + 4, 4), content = bytes.substr(at + kHead, length);
        if (kind == "IHDR" && at == kPngSignature.size()) {
            info.width = side(bigEndian(content, 0, 4));
            info.height = side(bigEndian(content, 4, 4));
        } else if (kind == "tEXt" && content.starts_with(kScaleKey)) {
            info.scale = zuviru::stringToValue<float>(content.substr(kScaleKey.size()));
        }
        // A chunk is a length, a kind, the content and a checksum. The first, at 8 with 13 bytes
        // of content, puts the next at 8 + 8 + 13 + 4 = 33. The last chunk counts only if its
        // checksum lies within the bytes too.
        at += kHead + length + kChecksum;
        if (kind == "IEND" && at <= bytes.size())
            return info;
    }
    // The decoder does not notice the end of its input, and would read on for ever.
    return {};
}

PictureInfo inspectJpeg(std::string_view bytes) {
    constexpr std::size_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    // A segment's length counts its own two bytes but not the marker's: a segment at 2 with length
    // 16 puts the next at 20. Past the end the length reads as 0, and the step of 2 still ends the
    // loop.
    for (std::size_t at = kJpegSignature.size(); at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        // After the marker come a length of two bytes and a precision of one, then the height, and
        // only then the width.
        if (const std::size_t marker = bigEndian(bytes, at, 2); marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return {side(bigEndian(bytes, at + 7, 2)), side(bigEndian(bytes, at + 5, 2))};
    }
    return {};
}

} // namespace

std::optional<PictureInfo> inspectPicture(std::string_view bytes) {
    constexpr float kMinScale = 1.0f / 64, kMaxScale = 64;
    const PictureInfo info = bytes.starts_with(kPngSignature)    ? inspectPng(bytes)
                             : bytes.starts_with(kJpegSignature) ? inspectJpeg(bytes)
                                                                 : PictureInfo();
    // A scale that is not a number fails both comparisons and is refused as well.
    const bool sound = info.width > 0 && info.height > 0 && info.scale >= kMinScale && info.scale <= kMaxScale;
    return sound ? std::optional(info) : std::nullopt;
}

Bitmap decodePicture(std::string_view bytes) {
    const Handle<SDL_RWops, SDL_RWclose> stream(streamOf(bytes));
    const Surface surface(bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW(stream.get())
                                                           : IMG_LoadJPG_RW(stream.get()));
    return toBitmap(surface.get());
}

Bitmap toBitmap(SDL_Surface* surface) {
    // Most pictures are in the right format already, and fresh memory for a large one costs more than decoding it.
    const bool needsCopy = surface && surface->format->format != kPixelFormat;
    // Owns only a converted surface. One that is already in the right format is read in place and
    // stays the caller's.
    const Surface copy(needsCopy ? SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0) : nullptr);
    const SDL_Surface* converted = needsCopy ? copy.get() : surface;
    if (!converted)
        return {};
    const auto width = static_cast<std::size_t>(converted->w);
    Bitmap bitmap{converted->w, converted->h, std::vector<Color>(width * converted->h)};
    const auto* row = static_cast<const std::byte*>(converted->pixels);
    // Copied row by row, since a surface's pitch may be larger than the pixels of a row.
    for (std::size_t first = 0; first < bitmap.pixels.size(); first += width, row += converted->pitch)
        std::memcpy(&bitmap.pixels[first], row, width * sizeof(Color));
    return bitmap;
}

Bitmap halved(const Bitmap& bitmap) {
    // A bitmap of 5 by 3 gives 3 by 2. The odd last column or row is paired with itself, so
    // nothing is read outside the bitmap.
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, {}};
    half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
    for (int y = 0; y < bitmap.height; y += 2) {
        const Color* upper = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        const Color* lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
        for (int left = 0; left < bitmap.width; left += 2) {
            const int right = std::min(left + 1, bitmap.width - 1);
            const Color p = upper[left], q = upper[right], r = lower[left], s = lower[right];
            // For one opaque white pixel among three clear ones the sum is 255: the mean stays
            // white, 255 * 255 / 255, and the alpha becomes 63. When the sum is 0 the mean is not
            // called, as it would divide by zero.
            const int alpha = p.a + q.a + r.a + s.a;
            // Weighted by alpha, since a clear pixel's colour means nothing.
            const auto mean = [&](std::uint8_t Color::*c) {
                return static_cast<std::uint8_t>((p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
            };
            half.pixels.push_back(
                alpha == 0 ? p : Color{mean(&Color::r), mean(&Color::g), mean(&Color::b)}.withAlpha(alpha / 4));
        }
    }
    return half;
}

void bleedEdges(Bitmap& bitmap) {
    const std::ptrdiff_t width = bitmap.width, count = std::ssize(bitmap.pixels);
    Color* pixels = bitmap.pixels.data();
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (pixels[i].a != 0)
            continue;
        for (const std::ptrdiff_t near : {i - 1, i + 1, i - width, i + width}) {
            // The new pixel keeps alpha 0, so it still counts as clear for those after it and
            // colour spreads by one pixel only. Of several visible neighbours the last in the list
            // wins.
            if (near >= 0 && near < count && pixels[near].a != 0)
                pixels[i] = pixels[near].withAlpha(0);
        }
    }
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // SDL wants pixels that it may write to and uses them in place, so a copy is made, which
    // outlives the surface.
    std::vector<Color> pixels = bitmap.pixels;
    const int pitch = bitmap.width * static_cast<int>(sizeof(Color));
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32, pitch, kPixelFormat));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine::backend
