/*
 * Sets nodes to a moment of a clip by interpolating between keys. The constructor finds the node
 * of each target and keeps the present value of every animated property as a track with a single
 * key, so the setup pose is restored by the same code that plays clips. Posing sets properties
 * outright from the time given, save for offsets, which are added to the position and remembered
 * per target.
 */
#include "engine/animation/Poser.h"

#include "engine/base/Log.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

/// The two keys around a moment, and the eased share of the way between them.
struct Span {
    // Both refer into the track's keys, so a span must not outlive them.
    const Keyframe& from;
    const Keyframe& to;
    float share;
};

// With keys at 0, 1 and 3, the time 2 lies between the second and third, half of the way before
// easing. Before the first key and from the last one on, the same key stands at both ends.
Span spanAt(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Keyframe::time);
    if (next == keys.begin() || next == keys.end()) {
        const Keyframe& only = next == keys.begin() ? keys.front() : keys.back();
        return {only, only, 1};
    }
    const Keyframe& last = *(next - 1);
    // The tolerance may pick a key slightly later than `time`, hence the lower bound of 0. The
    // divisor is above zero even when keys share a time, since the search passes all of them.
    return {last, *next, next->easing(std::max(time - last.time, 0.0f) / (next->time - last.time))};
}

/// An emitter throws anew whenever an animation brings it into sight.
void setVisible(Node& node, bool visible) {
    // Clips set this at every pose; without the check an emitter would restart each time.
    if (visible == node.isVisible())
        return;
    node.setVisible(visible);
    if (auto* particles = dynamic_cast<Particles*>(&node); particles && visible)
        particles->restart();
}

void setPicture(Node& node, const std::string& picture) {
    // The comparison spares a texture lookup at every pose. An empty name clears the picture, and
    // nodes that are no sprites are left alone.
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture() != picture)
        sprite->setFrame(picture.empty() ? SpriteFrame() : SpriteFrame::of(loadTexture(picture)));
}

} // namespace

Poser::Poser(std::shared_ptr<const Document> document, Node& root) : mDocument(std::move(document)) {
    for (const std::string& path : mDocument->targets) {
        // An unknown node still gets its entry, since tracks refer to targets by index; `apply`
        // passes over it.
        mTargets.push_back({path.empty() ? &root : root.find(path), {}, {}});
        if (!mTargets.back().node)
            reportBadResource(mDocument->file, "animates the unknown node " + path);
    }
    for (const Clip& clip : mDocument->clips) {
        for (const Track& track : clip.tracks) {
            Target& target = mTargets[track.target];
            // Several clips may move the same property, but its setup value is needed only once.
            if (target.node && std::ranges::count(target.setup, track.property, &Track::property) == 0)
                target.setup.push_back(
                    {track.target, track.property, {currentValue(*target.node.get(), track.property)}});
        }
    }
}

Keyframe Poser::currentValue(Node& node, Property property) {
    switch (property) {
    case Property::Position:
        return {.numbers = node.position()};
    case Property::Offset:
        // An offset starts at zero, which the empty keyframe below stands for.
        break;
    case Property::Scale:
        return {.numbers = {node.scaleX(), node.scaleY()}};
    case Property::Rotation:
        return {.numbers = {node.rotation(), 0}};
    case Property::Opacity:
        return {.numbers = {node.opacity(), 0}};
    case Property::Color:
        return {.color = node.color()};
    case Property::Visible:
        return {.numbers = {node.isVisible(), 0}};
    case Property::Picture:
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return {.picture = sprite ? sprite->picture() : ""};
    }
    return {};
}

void Poser::pose(const Clip& clip, float time) {
    for (const Track& track : clip.tracks)
        apply(mTargets[track.target], track, time);
}

void Poser::poseAsSetUp() {
    for (Target& target : mTargets) {
        // With one key in each track, the time does not matter. Nor does the order: for a setup
        // position of 10 and an offset of 5, Position gives 15 and Offset takes the 5 away again.
        for (const Track& track : target.setup)
            apply(target, track, 0);
    }
}

void Poser::apply(Target& target, const Track& track, float time) {
    Node* node = target.node.get();
    if (!node)
        return;
    const auto [from, to, share] = spanAt(track.keys, time);
    const Vec2 numbers = mix(from.numbers, to.numbers, share);
    switch (track.property) {
    case Property::Position:
        // The offset is put back on top, or a Position track would wipe out what an Offset track
        // has added.
        return node->setPosition(numbers + target.offset);
    case Property::Offset:
        // Only the change is added: when the offset goes from 4 to 6, the node moves by 2,
        // wherever it stands.
        return node->setPosition(node->position() + (numbers - std::exchange(target.offset, numbers)));
    case Property::Scale:
        return node->setScale(numbers.x, numbers.y);
    case Property::Rotation:
        return node->setRotation(numbers.x);
    case Property::Opacity:
        return node->setOpacity(static_cast<int>(std::lround(numbers.x)));
    case Property::Color:
        return node->setColor(mix(from.color, to.color, share));
    case Property::Visible:
        // Visibility and pictures do not blend: the earlier key holds until the next is reached.
        return setVisible(*node, from.numbers.x != 0);
    case Property::Picture:
        return setPicture(*node, from.picture);
    }
}

} // namespace engine
