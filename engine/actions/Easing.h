#pragma once

namespace engine {

/// How a change is spread over its time: maps the share of time gone to the share of the way covered.
struct Easing {
    enum class Shape { Linear, In, Out, InOut, BackIn, BackOut, BounceOut, ElasticOut, Step };

    Shape shape = Shape::Linear;
    float rate = 2;

    [[nodiscard]] float operator()(float time) const;
};

/// Starts slowly: time to the power of `rate`.
constexpr Easing easeIn(float rate = 2) {
    return {Easing::Shape::In, rate};
}
/// Ends slowly: the mirror image of `easeIn`.
constexpr Easing easeOut(float rate = 2) {
    return {Easing::Shape::Out, rate};
}
constexpr Easing easeInOut(float rate = 2) {
    return {Easing::Shape::InOut, rate};
}

inline constexpr Easing kBackIn{Easing::Shape::BackIn};
inline constexpr Easing kBackOut{Easing::Shape::BackOut};
inline constexpr Easing kBounceOut{Easing::Shape::BounceOut};
inline constexpr Easing kElasticOut{Easing::Shape::ElasticOut};

} // namespace engine
