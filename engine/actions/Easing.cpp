/*
 * Turns the share of time gone into the share of the way covered, with the curve picked by
 * `shape`. The power curves use `rate`; the back, bounce and elastic curves have fixed constants
 * in their own helpers.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float backIn(float time) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until about 0.63, which is the pull backwards: at 0.5 it gives about -0.09.
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float bounceOut(float time) {
    constexpr float kFalls = 2.75f;
    const float t = time * kFalls;
    if (t < 1)
        return t * t;
    float start = 1, halfWidth = 0.5f;
    // Finds the rebound that `t` falls in. The fall takes 1 and the rebounds 1, 0.5 and 0.25,
    // which add up to `kFalls`. For time 0.6, `t` is 1.65, in the first rebound and 0.15 past its
    // peak, giving 1 - 0.25 + 0.0225 = 0.7725.
    while (t > start + 2 * halfWidth && halfWidth > 0.125f) {
        start += 2 * halfWidth;
        halfWidth /= 2;
    }
    const float fromPeak = t - start - halfWidth;
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

float elasticOut(float time) {
    constexpr float kDamping = 10, kPeriod = 0.3f;
    return 1 - std::exp2(-kDamping * time) * std::cos(2 * std::numbers::pi_v<float> * time / kPeriod);
}

} // namespace

float Easing::operator()(float time) const {
    // Makes each curve end on exactly 1: `elasticOut` would stop near 1.0005, and `Step` would
    // stay at 0.
    if (time >= 1)
        return 1;
    switch (shape) {
    case Shape::Linear:
        break;
    case Shape::In:
        return std::pow(time, rate);
    case Shape::Out:
        return 1 - std::pow(1 - time, rate);
    case Shape::InOut:
        return time < 0.5f ? std::pow(2 * time, rate) / 2 : 1 - std::pow(2 - 2 * time, rate) / 2;
    case Shape::BackIn:
        return backIn(time);
    case Shape::BackOut:
        return 1 - backIn(1 - time);
    case Shape::BounceOut:
        return bounceOut(time);
    case Shape::ElasticOut:
        return elasticOut(time);
    case Shape::Step:
        return 0;
    }
    return time;
}

} // namespace engine
