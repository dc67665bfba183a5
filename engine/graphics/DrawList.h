#pragma once

#include "engine/graphics/Texture.h"

#include <span>
#include <vector>

namespace engine {

enum class Blend { Normal, Additive };

/// What a node draws with: the way from its own space to the scene's, and the tint that its ancestors pass down.
struct Pen {
    Transform transform;
    Color tint;
};

struct Vertex {
    Vec2 position;
    Color color;
    /// The place in the texture, as shares of its size from the top left corner.
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct Material {
    /// Null for a plain fill.
    Ref<Texture> texture;
    Blend blend = Blend::Normal;

    friend bool operator==(const Material&, const Material&) = default;
};

/// One frame as convex polygons in drawing order. Clipping and warping are done here, on the polygons, so a renderer
/// only has to fill triangles, and two frames can be compared to see whether anything has changed.
class DrawList {
public:
    /// A run of polygons of one material.
    struct Batch {
        Material material;
        std::size_t polygonCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// A stencil's list keeps even what is fully transparent.
    enum class Use { Picture, Stencil };

    explicit DrawList(Use use = Use::Picture) : mUse(use) {}

    void addPolygon(const Material& material, std::span<const Vertex> corners);
    /// A frame stretched over a rectangle; a frame without a texture draws nothing.
    void addSprite(const Pen& pen, const SpriteFrame& frame, const Rect& area, Color color,
                   Blend blend = Blend::Normal);
    void addFill(const Pen& pen, std::span<const Vec2> convexOutline, Color color);
    void addFill(const Pen& pen, const Rect& area, Color color);

    /// Calls `visit(material, corners)` for each polygon.
    template <typename Visit>
    void forEachPolygon(Visit visit) const {
        const Vertex* vertex = mVertices.data();
        auto cornerCount = mCornerCounts.begin();
        for (const Batch& batch : mBatches)
            for (std::size_t i = 0; i < batch.polygonCount; ++i, vertex += *cornerCount++)
                visit(batch.material, std::span(vertex, *cornerCount));
    }

    /// A list of the first `count` polygons of this one.
    [[nodiscard]] DrawList firstPolygons(std::size_t count) const;

    [[nodiscard]] Use use() const { return mUse; }
    [[nodiscard]] std::size_t polygonCount() const { return mCornerCounts.size(); }
    [[nodiscard]] bool empty() const { return mVertices.empty(); }
    void clear();

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    [[nodiscard]] bool shows(Color ink) const { return ink.a > 0 || mUse == Use::Stencil; }
    void endPolygon(const Ref<Texture>& texture, Blend blend, std::size_t cornerCount);

    Use mUse;
    std::vector<Vertex> mVertices;
    std::vector<std::size_t> mCornerCounts;
    std::vector<Batch> mBatches;
};

} // namespace engine
