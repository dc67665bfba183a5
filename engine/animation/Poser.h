#pragma once

#include "engine/animation/Document.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The one keyframe player: puts the nodes that were built from a document into a moment of one of its clips.
class Poser {
public:
    /// Takes the tree under `root` as it stands for the setup pose.
    Poser(std::shared_ptr<const Document> document, Node& root);

    [[nodiscard]] const Document& document() const { return *mDocument; }

    void pose(const Clip& clip, float time);
    /// Puts back every property that some clip changes.
    void poseAsSetUp();

private:
    struct Target {
        Weak<Node> node;
        /// The offset that is in its position now.
        Vec2 offset;
        /// A still track for each property that is animated.
        std::vector<Track> setup;
    };

    static Keyframe currentValue(Node& node, Property property);
    static void apply(Target& target, const Track& track, float time);

    std::shared_ptr<const Document> mDocument;
    std::vector<Target> mTargets;
};

} // namespace engine
