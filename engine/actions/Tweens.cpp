// The actions that change a node smoothly.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

/// The right to set a node's position, which lasts until another move takes it.
class Steering {
public:
    // Takes the next number from the node's counter, which makes older holders out of date. If a
    // first move holds 1 and a second takes 2, `goTo` of the first does nothing from then on, yet
    // its tween still runs its full time and so keeps its place in a sequence.
    explicit Steering(Node& node) : mNode(node), mMove(++node.mLatestMove) {}

    void goTo(Vec2 position) const {
        if (mMove == mNode.mLatestMove)
            mNode.setPosition(position);
    }

private:
    Node& mNode;
    unsigned mMove;
};

inline namespace actions {
namespace {

constexpr float kFullTurn = 360;

Tween::Apply scaling(Node& node, Vec2 to) {
    // The starting scale is read when the action starts on the node, not when the recipe is
    // written.
    return [&node, from = Vec2(node.scaleX(), node.scaleY()), to](float share) {
        const Vec2 scale = mix(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

Tween::Apply turning(Node& node, float from, float to) {
    return [&node, from, to](float share) { node.setRotation(mix(from, to, share)); };
}

} // namespace

Tween tween(float seconds, Tween::Apply apply) {
    // There is no start to note, so runs get copies of the same `apply`, whatever the node.
    return {seconds, [apply = std::move(apply)](Node&) { return apply; }};
}

Tween moveTo(float seconds, Vec2 position) {
    const auto begin = [position](Node& node) {
        // `Steering` is taken when the move starts, so the order of starting decides which move
        // wins, not the order in which the actions were built.
        return [steering = Steering(node), from = node.position(), position](float share) {
            steering.goTo(mix(from, position, share));
        };
    };
    return {seconds, begin};
}

Tween moveBy(float seconds, Vec2 offset) {
    const auto begin = [offset](Node& node) {
        return [&node, offset, origin = node.position(), last = node.position()](float share) mutable {
            // Whatever else moved the node since the last call is added to the origin. Starting at
            // 100 with an offset of 70, halfway shows 135; if something then shifts the node to
            // 145, the origin becomes 110 and the move ends at 180. It takes no `Steering`, so it
            // does not end the hold of a `moveTo`.
            origin += node.position() - last;
            last = origin + offset * share;
            node.setPosition(last);
        };
    };
    return {seconds, begin};
}

Tween bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    const auto begin = [=](Node& node) {
        return [=, steering = Steering(node), start = node.position()](float t) {
            // Mixes neighbouring points three times over, which gives the cubic Bézier curve:
            // `start` at 0 and `end` at 1.
            const Vec2 a = mix(start, firstControl, t), b = mix(firstControl, secondControl, t);
            const Vec2 c = mix(secondControl, end, t);
            steering.goTo(mix(mix(a, b, t), mix(b, c, t), t));
        };
    };
    return {seconds, begin};
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return {seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); }};
}

Tween scaleBy(float seconds, float factor) {
    // The factor applies to the scale at the start of the run, so repeating the action multiplies
    // again: 1, 2, 4 for a factor of 2.
    return {seconds, [=](Node& node) { return scaling(node, Vec2(node.scaleX(), node.scaleY()) * factor); }};
}

Tween rotateTo(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) {
        // The remainder lies between -180 and 180, so the start is restated as an equal angle
        // within half a turn of the goal. From 350 to 10 the difference is -340, its remainder 20,
        // and the node turns from -10 to 10. The end is then exactly `degrees`.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), kFullTurn), degrees);
    };
    return {seconds, begin};
}

Tween rotateBy(float seconds, float degrees) {
    // Not shortened, so 720 degrees really makes two turns.
    return {seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); }};
}

Tween fadeTo(float seconds, int opacity) {
    const auto begin = [opacity](Node& node) {
        return [&node, from = node.color(), opacity](float share) {
            // Only the alpha of the mix is passed on, so the colour noted at the start does not
            // undo a tint running at the same time.
            node.setOpacity(mix(from, from.withAlpha(opacity), share).a);
        };
    };
    return {seconds, begin};
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween tintTo(float seconds, Color color) {
    const auto begin = [color](Node& node) {
        return [&node, from = node.color(), color](float share) { node.setColor(mix(from, color, share)); };
    };
    return {seconds, begin};
}

} // namespace actions
} // namespace engine
