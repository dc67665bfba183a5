/*
 * Small value types for plane geometry, nearly all of it usable in constant expressions.
 * Rectangles are kept as a corner and a size, and their other edges are worked out on demand. A
 * transform maps points by combining its two axes and adding its origin; transforms can be chained
 * and inverted, for instance to take a point back to where it came from.
 */
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <numbers>

/// Points, sizes and rectangles in design units, with y pointing up.
namespace engine {

// Lets the constructors below take integers and floats in any mix, even inside braces, where a
// plain float parameter would refuse an int variable as narrowing.
template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto up)
        : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
    // A negative side counts as empty too, which `Rect::between` gives when its corners are
    // swapped.
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    friend constexpr Size operator+(Size a, Size b) { return {a.width + b.width, a.height + b.height}; }
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    // A size of 4 by 2 around (10, 10) starts at (8, 9).
    [[nodiscard]] static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    [[nodiscard]] static constexpr Rect between(Vec2 lowerLeft, Vec2 upperRight) {
        return {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
    }

    [[nodiscard]] constexpr float left() const { return origin.x; }
    [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float bottom() const { return origin.y; }
    [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 center() const { return origin + size.center(); }
    /// Anticlockwise from the lower left.
    [[nodiscard]] constexpr std::array<Vec2, 4> corners() const {
        return {{{left(), bottom()}, {right(), bottom()}, {right(), top()}, {left(), top()}}};
    }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    // Touching is enough: a rectangle that ends at x = 10 meets one that starts there.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Leaves out the origin, as a direction or a distance must not be shifted; the call operator
    // adds it for points.
    [[nodiscard]] constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }

    /// A map that collapses the plane has no inverse; it gives one that takes every point far away.
    [[nodiscard]] constexpr Transform inverse() const {
        constexpr float kFarAway = 1e9f;
        // The determinant: the signed area of the parallelogram that the two axes span. It is zero
        // when they lie on one line, and dividing by it would then fail.
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0)
            return {{}, {}, {kFarAway, kFarAway}};
        Transform back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        // Needs the inverted axes, so it comes after them. For a scale by 2 with origin (10, 0),
        // the axes become 0.5 long and the origin (-5, 0), which takes (14, 0) back to (2, 0).
        back.origin = -back.direction(origin);
        return back;
    }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The axes go through `direction` so that the outer origin is added only once, with the
        // inner origin. Order matters: scaling by 2 with origin (10, 0) after a shift by (3, 0)
        // puts the origin at (16, 0), the other way round at (13, 0).
        return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer(inner.origin)};
    }
};

inline constexpr Vec2 kCenterAnchor{0.5f, 0.5f};

[[nodiscard]] constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// The value a share of the way from `from` to `to`; exactly `to` at 1.
template <typename T>
[[nodiscard]] constexpr T mix(T from, T to, float share) {
    // Rounding in the sum can miss the end: from 1e8f to 1 it would give 0. A share outside 0 to 1
    // is not clamped and runs past the ends.
    return share == 1 ? to : from + (to - from) * share;
}

} // namespace engine
