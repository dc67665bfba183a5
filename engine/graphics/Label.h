#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// Any node that shows a text. It is anchored at its middle and always has the size of that text.
class TextNode : public Node {
public:
    TextNode();

    [[nodiscard]] const std::string& text() const { return mText; }
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }

protected:
    /// Works out the pictures and the size anew.
    virtual void typeset() = 0;

private:
    std::string mText;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    /// A font file; any other name means the game's own font. Missing glyphs come from the fallback font.
    std::string font;
    float size = 28;
    /// How lines of different lengths stand to each other.
    Align align = Align::Center;
    /// Lines are broken at blanks to stay within this width; 0 for never.
    float wrapWidth = 0;
    /// A wider text is shrunk to this width; 0 for never.
    float fitWidth = 0;
    Color shadow = kClear, outline = kClear;
};

/// Text in a font, white unless tinted with `setColor`.
class Label : public TextNode {
public:
    static Label* create(std::string text, TextStyle style) { return make<Label>(std::move(text), std::move(style)); }
    static Label* create(std::string text, float size) { return create(std::move(text), {.size = size}); }
    bool init(std::string text, TextStyle style);

    [[nodiscard]] const TextStyle& style() const { return mStyle; }
    void setStyle(TextStyle style);

protected:
    void typeset() override;
    void draw(DrawList& list, const Pen& pen) const override;

private:
    struct Line {
        SpriteFrame frame;
        Rect area;
    };

    void drawLines(DrawList& list, const Pen& pen, Vec2 offset, Color ink) const;

    TextStyle mStyle;
    std::vector<Line> mLines;
};

/// Text in glyphs cut from one picture. A character that has no glyph is left out.
class GlyphLabel : public TextNode {
protected:
    void setGlyphs(std::map<char, SpriteFrame> glyphs, std::string text);
    void typeset() override;
    void draw(DrawList& list, const Pen& pen) const override;

private:
    std::map<char, SpriteFrame> mGlyphs;
};

/// Glyphs of one size, which stand in the picture in the order of their character codes, from `first` on.
class CharMapLabel : public GlyphLabel {
public:
    static CharMapLabel* create(std::string text, const std::string& picture, Size glyph, char first = '0') {
        return make<CharMapLabel>(std::move(text), picture, glyph, first);
    }
    bool init(std::string text, const std::string& picture, Size glyph, char first);
};

/// Glyphs as a bitmap-font file describes them.
class BitmapLabel : public GlyphLabel {
public:
    static BitmapLabel* create(std::string text, const std::string& fontFile) {
        return make<BitmapLabel>(std::move(text), fontFile);
    }
    bool init(std::string text, const std::string& fontFile);
};

} // namespace engine
