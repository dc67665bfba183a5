#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <vector>

/// The words that chains of actions are written in. A source file that writes chains opens this namespace:
///
///     using namespace engine::actions;
///     banner->run(sequence(moveBy(0.3f, {0, 70}).eased(easeIn()), delay(1.5f), fadeOut(0.3f), removeSelf()));
namespace engine {
inline namespace actions {

using engine::Action;
using engine::easeIn;
using engine::easeInOut;
using engine::easeOut;
using engine::kBackIn;
using engine::kBackOut;
using engine::kBounceOut;
using engine::kElasticOut;

/// One after another. Time that a step leaves over goes to the next, so short steps keep their pace in a long frame.
Action sequence(std::vector<Action> steps);
Action sequence(std::convertible_to<Action> auto... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}

/// All at once, until the longest is over.
Action together(std::vector<Action> parts);
Action together(std::convertible_to<Action> auto... parts) {
    return together(std::vector<Action>{std::move(parts)...});
}

Action repeat(int times, Action action);
Action forever(Action action);

Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay and then a call.
Action after(float seconds, std::function<void()> function);

Action removeSelf();
Action show();
Action hide();
Action place(Vec2 position);

/// Of several under way on one node, the one that began last steers.
Tween moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node.
Tween moveBy(float seconds, Vec2 offset);
Tween bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
Tween scaleBy(float seconds, float factor);

/// Takes the shorter way round.
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);

/// All fades start from the node's opacity of the moment.
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Color color);

/// Any other smooth change.
Tween tween(float seconds, Tween::Apply apply);

} // namespace actions
} // namespace engine
