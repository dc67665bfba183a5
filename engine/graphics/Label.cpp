/*
 * Turns texts into sprites, either painted by a font line by line or put together from glyphs of
 * one picture. A change of text runs typeset, which sets the node's size and prepares what drawing
 * needs. The font label keeps a frame and an area per line, while the glyph labels walk the text
 * again on drawing. The two picture-based kinds differ only in how init fills the glyph map.
 */
#include "engine/graphics/Label.h"

#include "engine/backend/Font.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Files.h"
#include "sdk/core/Text.h"

#include <algorithm>

namespace engine {
namespace {

using backend::Font;

// Words join a line while it still fits. A word wider than the limit is not split but gets a line
// to itself.
std::vector<std::string> breakIntoLines(const std::string& text, const Font& font, float wrapWidth) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : zuviru::splitString(text, "\n")) {
        lines.emplace_back(wrapWidth > 0 ? "" : paragraph);
        if (wrapWidth <= 0)
            continue;
        for (const std::string& word : zuviru::splitString(paragraph, " ")) {
            if (lines.back().empty())
                lines.back() = word;
            else if (font.measure(lines.back() + ' ' + word).width <= wrapWidth)
                lines.back() += ' ' + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

SpriteFrame frameOf(const std::string& line, const Font& font) {
    // The painter copies the line but refers to the font, so the font has to outlive it.
    return SpriteFrame::of(
        std::make_shared<Texture>("", font.measure(line), Font::kScale, [line, &font] { return font.paint(line); }));
}

// The share of the spare width that goes before a line: one of 60 in a label of 100 starts at 0,
// 20 or 40.
float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

} // namespace

TextNode::TextNode() {
    setAnchor(kCenterAnchor);
    setCascadesOpacity(true);
}

void TextNode::setText(std::string text) {
    // An equal text skips the typesetting, so a change to anything else has to call typeset
    // itself, as setStyle does.
    if (text != mText) {
        mText = std::move(text);
        typeset();
    }
}

bool Label::init(std::string text, TextStyle style) {
    // Set before the text, whose typesetting reads it.
    mStyle = std::move(style);
    setText(std::move(text));
    return true;
}

void Label::setStyle(TextStyle style) {
    mStyle = std::move(style);
    typeset();
}

void Label::typeset() {
    const Font& font = Font::get(mStyle.font, mStyle.size);
    mLines.clear();
    Size whole;
    for (const std::string& line : breakIntoLines(text(), font, mStyle.wrapWidth)) {
        const Size own = mLines.emplace_back(Line{frameOf(line, font), {}}).frame.rect.size;
        whole = {std::max(whole.width, own.width), whole.height + own.height};
    }
    // A text 400 wide with a fitWidth of 200 gets 0.5, which halves its height too.
    const float shrink = mStyle.fitWidth > 0 && whole.width > mStyle.fitWidth ? mStyle.fitWidth / whole.width : 1;
    setSize(whole * shrink);

    // Lines are stacked downwards from the top edge, so each takes its height off y before it is
    // placed, and the last ends at 0.
    float y = size().height;
    for (Line& line : mLines) {
        const Size own = line.frame.rect.size * shrink;
        y -= own.height;
        line.area = {{(size().width - own.width) * shareBefore(mStyle.align), y}, own};
    }
}

void Label::draw(DrawList& list, const Pen& pen) const {
    constexpr float kShadowDrop = 0.07f, kOutlineWidth = 0.06f;
    constexpr int kOutlineCopies = 12;
    const Color fade = kWhite.withAlpha(opacity());
    drawLines(list, pen, {0, -mStyle.size * kShadowDrop}, mStyle.shadow * fade);
    // The copies stand 30 degrees apart on a circle; at size 50 its radius is 3.
    for (int i = 0; mStyle.outline.a > 0 && i < kOutlineCopies; ++i) {
        const float angle = radians(360) * static_cast<float>(i) / kOutlineCopies;
        // The copies overlap, so they have to fade sooner than the text to seem to fade with it.
        drawLines(list, pen, Vec2(std::cos(angle), std::sin(angle)) * (mStyle.size * kOutlineWidth),
                  mStyle.outline * fade * fade);
    }
    drawLines(list, pen, {}, color());
}

void Label::drawLines(DrawList& list, const Pen& pen, Vec2 offset, Color ink) const {
    for (const Line& line : mLines)
        list.addSprite(pen, line.frame, {line.area.origin + offset, line.area.size}, ink);
}

void GlyphLabel::setGlyphs(std::map<char, SpriteFrame> glyphs, std::string text) {
    // The glyphs come first because typesetting measures with them.
    mGlyphs = std::move(glyphs);
    setText(std::move(text));
}

void GlyphLabel::typeset() {
    Size whole;
    for (const char character : text()) {
        // One glyph can give the height because both subclasses make all glyphs of a map equally
        // high.
        if (const auto glyph = mGlyphs.find(character); glyph != mGlyphs.end())
            whole = {whole.width + glyph->second.rect.size.width, glyph->second.rect.size.height};
    }
    setSize(whole);
}

void GlyphLabel::draw(DrawList& list, const Pen& pen) const {
    Vec2 origin;
    for (const char character : text()) {
        if (const auto glyph = mGlyphs.find(character); glyph != mGlyphs.end()) {
            list.addSprite(pen, glyph->second, {origin, glyph->second.rect.size}, color());
            origin.x += glyph->second.rect.size.width;
        }
    }
}

bool CharMapLabel::init(std::string text, const std::string& picture, Size glyph, char first) {
    constexpr int kLastCharacter = 127;
    const Ref<Texture> texture = loadTexture(picture);
    std::map<char, SpriteFrame> glyphs;
    if (texture && !glyph.empty()) {
        // Partial cells are dropped. A picture of 320 by 64 with glyphs of 32 by 32 has 10 per row
        // and 20 in all; counting from '0', index 12 is '<' in column 2 of row 1.
        const int perRow = static_cast<int>(texture->size().width / glyph.width);
        const int count = perRow * static_cast<int>(texture->size().height / glyph.height);
        for (int i = 0; i < count && first + i <= kLastCharacter; ++i) {
            const Vec2 cell(i % perRow, i / perRow);
            glyphs[static_cast<char>(first + i)] = {texture, {{cell.x * glyph.width, cell.y * glyph.height}, glyph}};
        }
    }
    setGlyphs(std::move(glyphs), std::move(text));
    return true;
}

bool BitmapLabel::init(std::string text, const std::string& fontFile) {
    const Value font = files::readJson(fontFile);
    if (!font.isDictionary())
        reportBadResource(fontFile);
    const Ref<Texture> texture = font.isDictionary() ? loadTexture(font["picture"].text()) : nullptr;
    const std::string characters = font["glyphs"].text();
    std::map<char, SpriteFrame> glyphs;
    float x = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A single number under "widths" is the fallback for glyphs that have no entry of their
        // own.
        const float width = font["widths"][i].number(font["widths"].number());
        // Widths of 10, 12 and 8 put the glyphs at 0, 10 and 22. A character listed twice keeps
        // its later place.
        glyphs[characters[i]] = {texture, {{x, 0}, {width, font["height"].number()}}};
        x += width;
    }
    setGlyphs(std::move(glyphs), std::move(text));
    return true;
}

} // namespace engine
