#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The tile layers of a TMX map whose data is CSV.
struct TileMap {
    struct Layer {
        std::string name;
        /// Row by row from the top; 0 is no tile.
        std::vector<int> tiles;
    };

    int columns = 0, rows = 0;
    /// Never empty.
    std::vector<Layer> layers;

    /// Nothing, and reported as a bad resource, when the file is missing or malformed.
    [[nodiscard]] static std::optional<TileMap> load(const std::string& file);
    [[nodiscard]] static std::optional<TileMap> parse(const std::string& text);

    [[nodiscard]] int tileAt(const Layer& layer, int column, int rowFromTop) const {
        return layer.tiles[rowFromTop * columns + column];
    }
};

} // namespace engine
