/*
 * Measures and paints single lines of UTF-8 text with SDL_ttf. A line is first cut into runs, each
 * drawn by one face: the main one, or a fallback that has characters the main one lacks. Measuring
 * and painting both start from these runs, so a painted bitmap is the measured size times
 * `kScale`. Fonts are made on first request and kept for good, as are the file bytes that their
 * faces read from.
 */
#include "engine/backend/Font.h"

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/NeverDestroyed.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace engine::backend {
namespace {

constexpr const char* kGameFont = "fonts/arial.ttf";
/// Tried in turn for a character that the game's face lacks: the first for East Asian scripts, the second for the
/// alphabets of Europe and the Middle East.
constexpr std::array<const char*, 2> kFallbackFonts = {"fonts/fallback.ttf", "fonts/fallback2.ttf"};

using Face = Handle<TTF_Font, TTF_CloseFont>;

/// A face reads its file for as long as it is open, so the bytes are kept.
const std::string& fontBytes(const std::string& file) {
    static zuviru::NeverDestroyed<std::map<std::string, std::string>> kept;
    std::string& bytes = (*kept)[file];
    // A failed read leaves the entry empty, so the next request tries the file again. Entries of a
    // map stay in place as others are added, which keeps references handed out earlier valid.
    if (bytes.empty())
        bytes = files::read(file).value_or("");
    return bytes;
}

Face openFace(const std::string& file, int pixels) {
    if (TTF_WasInit() == 0)
        TTF_Init();
    const std::string& bytes = fontBytes(file);
    Face face(bytes.empty() ? nullptr : TTF_OpenFontRW(streamOf(bytes), SDL_TRUE, pixels));
    if (face)
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    else
        reportBadResource(file);
    return face;
}

/// Takes the first character off a text. A malformed one comes out as some code that SDL draws as a replacement.
std::pair<std::string_view, char32_t> takeCharacter(std::string_view& text) {
    // The text must not be empty. The leading one bits of the first byte give the length: for C3
    // A9 there are two, so two bytes are taken, the mask 0x7F >> 2 leaves 3, and 3 << 6 | 0x29
    // gives 0xE9. ASCII has none and is clamped to one byte.
    const auto lead = static_cast<std::uint8_t>(text.front());
    const int ones = std::countl_one(lead);
    const std::string_view bytes = text.substr(0, std::clamp(ones, 1, 4));
    char32_t code = lead & (0x7fU >> ones);
    for (const char byte : bytes.substr(1))
        code = code << 6 | (static_cast<std::uint8_t>(byte) & 0x3fU);
    text.remove_prefix(bytes.size());
    return {bytes, code};
}

class SdlFont final : public Font {
public:
    SdlFont(const std::string& file, int pixels) : mPixels(pixels), mFace(openFace(file, pixels)) {}

    [[nodiscard]] Size measure(const std::string& line) const override {
        return Size(widthOf(runsOf(line)), height()) * (1 / kScale);
    }

    [[nodiscard]] Bitmap paint(const std::string& line) const override {
        const std::vector<Run> runs = runsOf(line);
        const Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, widthOf(runs), height(), 32, kPixelFormat));
        int x = 0;
        for (const Run& run : runs) {
            const Surface glyphs(
                TTF_RenderUTF8_Blended(run.face, run.text.c_str(), {kOpaque, kOpaque, kOpaque, kOpaque}));
            // Lines up the baselines: with an ascent of 30 for the main face and 34 for a
            // fallback, the run goes to y = -4 and the sheet cuts off its top four rows.
            SDL_Rect place{x, TTF_FontAscent(mFace.get()) - TTF_FontAscent(run.face), 0, 0};
            // Copies the glyphs with their alpha. Blending white at half alpha onto the clear
            // sheet would leave grey edges.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyphs.get(), nullptr, sheet.get(), &place);
            x += run.width();
        }
        return toBitmap(sheet.get());
    }

private:
    /// A stretch of a line that one face draws.
    struct Run {
        TTF_Font* face;
        std::string text;

        [[nodiscard]] int width() const {
            int pixels = 0;
            TTF_SizeUTF8(face, text.c_str(), &pixels, nullptr);
            return pixels;
        }
    };

    static int widthOf(const std::vector<Run>& runs) {
        int width = 0;
        for (const Run& run : runs)
            width += run.width();
        return width;
    }

    [[nodiscard]] int height() const { return mFace ? TTF_FontHeight(mFace.get()) : mPixels; }

    [[nodiscard]] std::vector<Run> runsOf(std::string_view line) const {
        std::vector<Run> runs;
        // Without a main face there are no runs, so the width is 0 and `height()` falls back on
        // the pixel size.
        while (mFace && !line.empty()) {
            const auto [bytes, code] = takeCharacter(line);
            TTF_Font* face = faceFor(code);
            if (runs.empty() || runs.back().face != face)
                runs.push_back({face, {}});
            runs.back().text += bytes;
        }
        return runs;
    }

    [[nodiscard]] TTF_Font* faceFor(char32_t code) const {
        // Control characters stop here, so that a line with one does not open the large fallback
        // fonts.
        if (code < ' ' || TTF_GlyphIsProvided32(mFace.get(), code) != 0)
            return mFace.get();
        for (std::size_t at = 0; at < kFallbackFonts.size(); ++at) {
            // They are large, and most players never need them.
            std::optional<Face>& fallback = mFallbacks[at];
            // The optional tells whether opening was tried, the face inside whether it worked. A
            // missing fallback is thus tried and reported once per font, not for each character.
            if (!fallback)
                fallback = openFace(kFallbackFonts[at], mPixels);
            if (*fallback && TTF_GlyphIsProvided32(fallback->get(), code) != 0)
                return fallback->get();
        }
        return mFace.get();
    }

    int mPixels;
    Face mFace;
    mutable std::array<std::optional<Face>, kFallbackFonts.size()> mFallbacks;
};

} // namespace

const Font& Font::get(const std::string& name, float size) {
    static zuviru::NeverDestroyed<std::map<std::pair<std::string, int>, SdlFont>> fonts;
    const std::string file = name.ends_with(".ttf") ? name : kGameFont;
    const int pixels = std::max(static_cast<int>(std::lround(size * kScale)), 1);
    // The key holds the resolved file, so all names without ".ttf" share the game's font at a
    // given pixel size. The font is built in place, and only for a new key.
    return fonts->try_emplace({file, pixels}, file, pixels).first->second;
}

} // namespace engine::backend
