/*
 * Shows the part of a sprite that a percentage uncovers, as a bar or as a sector. Drawing puts the
 * whole sprite into one list and the uncovered shape into a stencil, and their overlap goes to the
 * target. The action feeds setPercent, which keeps the value from 0 to 100.
 */
#include "engine/graphics/Progress.h"

#include "engine/graphics/Clipping.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

} // namespace

bool Progress::init(const std::string& file, Shape shape) {
    mShape = shape;
    return Sprite::init(file);
}

void Progress::setPercent(float percent) {
    mPercent = percent > 0 ? std::min(percent, kFull) : 0;
}

void Progress::draw(DrawList& list, const Pen& pen) const {
    DrawList whole(list.use()), mask(DrawList::Use::Stencil);
    Sprite::draw(whole, pen);
    mShape == Shape::Bar ? addBar(mask, pen) : addSector(mask, pen);
    addInside(list, whole, mask);
}

void Progress::addBar(DrawList& mask, const Pen& pen) const {
    // At 25 percent of 200 the bar is 50 wide and starts at 0 or, reversed, at 150.
    const float width = size().width * mPercent / kFull;
    mask.addFill(pen, Rect{{mReversed ? size().width - width : 0, 0}, {width, size().height}}, kWhite);
}

void Progress::addSector(DrawList& mask, const Pen& pen) const {
    // In wedges of a quarter turn at most, which are convex and reach past the corners.
    constexpr int kWedges = 4;
    const Vec2 center = size().center();
    // This is twice the half diagonal. Even the middle of a quarter-turn wedge's outer edge is
    // then about 1.41 half diagonals out.
    const float reach = 2 * center.length();
    const float sweep = radians(360) * mPercent / kFull * (mReversed ? -1.0f : 1.0f);
    const auto rim = [&](int wedge) {
        const float angle = sweep * static_cast<float>(wedge) / kWedges;
        // Angle 0 points up and positive angles run clockwise; 50 percent gives wedges of 45
        // degrees.
        return center + Vec2(std::sin(angle), std::cos(angle)) * reach;
    };
    for (int wedge = 0; wedge < kWedges; ++wedge)
        mask.addFill(pen, std::array{center, rim(wedge), rim(wedge + 1)}, kWhite);
}

Tween actions::progressTo(float seconds, float percent) {
    const auto begin = [percent](Node& node) {
        auto& progress = dynamic_cast<Progress&>(node);
        // The starting percentage is read when begin runs, not when the action is made.
        return [&progress, from = progress.percent(), percent](float share) {
            progress.setPercent(mix(from, percent, share));
        };
    };
    return {seconds, begin};
}

} // namespace engine
