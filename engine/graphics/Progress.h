#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

/// A picture of which only a percentage shows, at first none.
class Progress : public Sprite {
public:
    enum class Shape {
        /// Grows from the left; reversed, from the right.
        Bar,
        /// Sweeps clockwise from the top; reversed, anticlockwise.
        Radial,
    };

    static Progress* create(const std::string& file, Shape shape) { return make<Progress>(file, shape); }
    bool init(const std::string& file, Shape shape);

    [[nodiscard]] float percent() const { return mPercent; }
    /// Kept between 0 and 100.
    void setPercent(float percent);
    void setReversed(bool reversed) { mReversed = reversed; }

protected:
    void draw(DrawList& list, const Pen& pen) const override;

private:
    void addBar(DrawList& mask, const Pen& pen) const;
    void addSector(DrawList& mask, const Pen& pen) const;

    Shape mShape = Shape::Bar;
    float mPercent = 0;
    bool mReversed = false;
};

inline namespace actions {

/// For a `Progress`, from where it stands.
Tween progressTo(float seconds, float percent);

} // namespace actions
} // namespace engine
