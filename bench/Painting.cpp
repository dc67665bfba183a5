/*
 * Renders the stage into a draw list and paints each texture in it once, however many polygons
 * share it.
 */
#include "bench/Painting.h"

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <set>

using namespace engine;

void bench::paintPictures() {
    DrawList list;
    stage().render(list);
    std::set<const Texture*> painted;
    list.forEachPolygon([&](const Material& material, auto /*corners*/) {
        // The insertion succeeds only for a texture not met before; polygons without a texture are
        // passed over.
        if (material.texture && painted.insert(material.texture.get()).second)
            benchmark::DoNotOptimize(material.texture->paint());
    });
}
