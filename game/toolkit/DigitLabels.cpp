/*
 * Builds number labels from pictures of digits. A label needs the size of one glyph, which the
 * callers don't pass: createWithString looks it up in a table by the picture's path, and
 * createWithInt goes the same way after turning the number into text. The coloured digits skip the
 * table, since their pictures all share one glyph size.
 */
#include "game/toolkit/Labels.h"

#include <algorithm>

using namespace engine;

namespace {

struct Atlas {
    std::string_view picture;
    int glyphWidth;
    int glyphHeight;
};

// The key is the whole path, compared letter for letter, and must be the string that callers pass.
// A new picture needs its entry here before createWithString can size its glyphs.
constexpr Atlas kAtlases[] = {
    {"ziti/sz_1.png", 13, 18},
    {"ziti/sz_2.png", 21, 31},
    {"ziti/sz_3.png", 17, 23},
    {"ziti/sz_4.png", 13, 22},
    {"ziti/sz_5.png", 22, 26},
    {"ziti/sz_11.png", 48, 59},
    {"ziti/sz_7.png", 17, 26},
    {"ziti/sz_8.png", 17, 26},
    {"ziti/score.png", 20, 36},
    {"ziti/sz_10.png", 17, 26},
    {"ziti/time01.png", 17, 24},
    {"ziti/time02.png", 17, 24},
    {"ziti/score_end.png", 30, 48},
    {"ziti/fillup/score_blue.png", 30, 40},
    {"ziti/fillup/score_green.png", 30, 40},
    {"ziti/fillup/score_purple.png", 30, 40},
    {"ziti/fillup/score_pink.png", 30, 40},
    {"ziti/fillup/score_yellow.png", 30, 40},
    {"ziti/fillup/button_add.png", 12, 18},
    {"ziti/txtzuanshi.png", 12, 21},
    {"ziti/new/txt_rank.png", 31, 40},
    {"ziti/new/txt_prop.png", 14, 24},
    {"ziti/new/txt_score.png", 37, 51},
    {"ziti/new/txt_score2.png", 15, 26},
    {"ziti/new/txt_zuanshi.png", 15, 23},
    {"animation/main_hok/moshi/score_end.png", 30, 48},
    {"animation/main_hok/moshi/sz01.png", 16, 24},
    {"animation/main_hok/xydcj/sz_dcj.png", 22, 30},
    {"animation/Fail/jiesuan.png", 122, 172},
    {"animation/zozo_old/sz01.png", 12, 20},
    {"animation/zozo_old/sz02.png", 22, 32},
    {"aninmation/fonts/txt_xiangqi.png", 20, 25},
    {"animation/Tglevel/number_02.png", 31, 47},
    {"animation/Tglevel/number_01.png", 31, 47},
};

// The order matters: the colour number passed to createHokWithInt is an index into this list.
constexpr const char* kColouredDigits[] = {"fs_lan.png", "fs_lv.png", "fs_zi.png", "fs_hong.png", "fs_huang.png"};
constexpr Size kColouredGlyph{26, 42};

} // namespace

// Writes the size only when the picture is in the table; otherwise both values stay as the caller
// set them.
void kzAtlasLabel::initSize(int& width, int& height, std::string_view atlas) {
    if (const Atlas* known = std::ranges::find(kAtlases, atlas, &Atlas::picture); known != std::end(kAtlases)) {
        width = known->glyphWidth;
        height = known->glyphHeight;
    }
}

CharMapLabel* kzAtlasLabel::createWithInt(int value, const std::string& atlas) {
    return createWithString(std::to_string(value), atlas);
}

CharMapLabel* kzAtlasLabel::createWithString(std::string text, const std::string& atlas) {
    // Zero is what the label receives as glyph size when initSize doesn't know the picture.
    int width = 0;
    int height = 0;
    initSize(width, height, atlas);
    return CharMapLabel::create(std::move(text), atlas, {width, height});
}

CharMapLabel* kzAtlasLabel::createHokWithInt(int value, int colour) {
    // The remainder keeps any number inside the list of five: 5 gives the first picture again and
    // 7 the third. The cast makes a negative colour large and positive first, as a signed
    // remainder could be a negative index.
    const std::string digits = kColouredDigits[static_cast<unsigned>(colour) % std::size(kColouredDigits)];
    return CharMapLabel::create(std::to_string(value), "animation/main_hok/ziti/" + digits, kColouredGlyph);
}
