/*
 * Reads TMX text into plain layers of tile numbers, all or nothing: one bad layer rejects the
 * whole map. `load` adds only the reading and the report, so `parse` itself fails silently. Names
 * and numbers are copied out, and nothing in the result points into the XML document.
 */
#include "engine/graphics/TileMap.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "sdk/core/Text.h"

#include <tinyxml2.h>

#include <charconv>

namespace engine {
namespace {

std::optional<TileMap::Layer> readLayer(const tinyxml2::XMLElement& element, std::size_t tileCount) {
    const tinyxml2::XMLElement* data = element.FirstChildElement("data");
    if (!data || !data->Attribute("encoding", "csv") || !data->GetText())
        return std::nullopt;
    TileMap::Layer layer{element.Attribute("name") ? element.Attribute("name") : "", {}};
    for (const std::string& cell : zuviru::splitString(data->GetText(), ",")) {
        const std::string_view digits = zuviru::trimmed(cell);
        // Starts as 0 and is filled in place by the parsing below.
        int& tile = layer.tiles.emplace_back();
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), tile);
        // An empty cell or one too big for an int sets the error, and "12a" stops before its end.
        // Either one rejects the layer.
        if (error != std::errc() || end != digits.end() || tile < 0)
            return std::nullopt;
    }
    // `tileAt` indexes without a check and relies on this exact count.
    return layer.tiles.size() == tileCount ? std::optional(std::move(layer)) : std::nullopt;
}

} // namespace

std::optional<TileMap> TileMap::load(const std::string& file) {
    std::optional<TileMap> map = parse(files::read(file).value_or(""));
    if (!map)
        reportBadResource(file);
    return map;
}

std::optional<TileMap> TileMap::parse(const std::string& text) {
    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    const tinyxml2::XMLElement* root = parsed ? document.FirstChildElement("map") : nullptr;
    if (!root)
        return std::nullopt;
    TileMap map{root->IntAttribute("width"), root->IntAttribute("height"), {}};
    // A missing or unreadable attribute comes back as 0 and is caught here too.
    if (map.columns <= 0 || map.rows <= 0)
        return std::nullopt;
    for (const auto* element = root->FirstChildElement("layer"); element;
         element = element->NextSiblingElement("layer")) {
        // The cast comes before the product, which is therefore not worked out in int.
        std::optional<Layer> layer = readLayer(*element, static_cast<std::size_t>(map.columns) * map.rows);
        if (!layer)
            return std::nullopt;
        map.layers.push_back(std::move(*layer));
    }
    return map.layers.empty() ? std::nullopt : std::optional(std::move(map));
}

} // namespace engine
