#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its middle and stretched to its size. A picture that cannot be loaded is reported and
/// leaves the sprite empty: `create` never gives null.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& file) { return make<Sprite>(file); }
    static Sprite* create(SpriteFrame frame) { return make<Sprite>(std::move(frame)); }
    static Sprite* createFromFrame(const std::string& frameName);
    /// A nine-slice sprite whose corners are each a third of the picture.
    static Sprite* createSliced(const std::string& file);

    Sprite() { setAnchor(kCenterAnchor); }
    bool init() { return true; }
    bool init(const std::string& file);
    bool init(SpriteFrame frame);

    /// Each of these also gives the sprite the picture's size, unless it is sliced.
    void setPicture(const std::string& file) { setFrame(SpriteFrame::of(loadTexture(file))); }
    void setFrame(SpriteFrame frame);
    void setFrameByName(const std::string& frameName);

    [[nodiscard]] const SpriteFrame& frame() const { return mFrame; }
    /// The file that the picture came from; empty when there is none.
    [[nodiscard]] std::string picture() const { return mFrame.texture ? mFrame.texture->name() : std::string(); }

    /// Keeps a border of that width and height in shape while the middle stretches.
    void setSlice(Size border) { mSlice = border; }
    void setBlend(Blend blend) { mBlend = blend; }

protected:
    void draw(DrawList& list, const Pen& pen) const override { drawFrame(list, pen, mFrame); }
    void drawFrame(DrawList& list, const Pen& pen, const SpriteFrame& frame) const;

private:
    SpriteFrame mFrame;
    Size mSlice;
    Blend mBlend = Blend::Normal;
};

inline namespace actions {

/// Shows frames on a sprite one after another, and then the one that it had before.
Action flipThrough(std::vector<SpriteFrame> frames, float secondsEach);

} // namespace actions
} // namespace engine
