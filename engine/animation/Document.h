#pragma once

#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <memory>

namespace engine {

enum class Property { Position, Offset, Scale, Rotation, Opacity, Color, Visible, Picture };

/// A property's value at one moment. Which member holds it depends on the property.
struct Keyframe {
    float time = 0;
    /// Shapes the way to this key from the one before.
    Easing easing;
    Vec2 numbers;
    Color color;
    std::string picture;
};

/// The keys of one property of one node, in order of time and never none.
struct Track {
    /// Which of the document's `targets` it moves.
    std::size_t target = 0;
    Property property = Property::Position;
    std::vector<Keyframe> keys;
};

/// One named animation.
struct Clip {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

/// A layout, armature or skeleton file, read once and shared by everything that is built from it.
struct Document {
    std::string file;
    Value root;
    /// The paths of the nodes that its clips move.
    std::vector<std::string> targets;
    std::vector<Clip> clips;

    /// Never null: a file that cannot be read is reported and gives an empty document.
    [[nodiscard]] static std::shared_ptr<const Document> load(const std::string& file);

    /// An empty name means the first. Null when there is no such clip.
    [[nodiscard]] const Clip* find(const std::string& name) const;
    /// The same, but a clip that is not there is reported.
    [[nodiscard]] const Clip* require(const std::string& name) const;
};

/// Reads a pair of numbers, or one number for both.
[[nodiscard]] Vec2 readPair(const Value& value, Vec2 fallback = {});

} // namespace engine
