#include "data/map/minimap.h"

#include <cstddef>

#include "core/base/geometry.h"
#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

int fitting_zoom(const TileMap& tiles) {
    return smaller(floor_div(screen_width, tiles.width), floor_div(screen_height, tiles.height));
}

// A random column or row of a tile, among those that this column or row of the picture covers.
int sample(int position, int zoom) {
    const float scale = static_cast<float>(tile_size) / static_cast<float>(zoom);
    const double inside = (position % zoom + random_fraction()) * scale;
    return smaller(static_cast<int>(inside), tile_size - 1);
}

// The topmost colour that is not transparent at one point of a tile.
std::uint8_t color_at(const TileMap& tiles, const Tilesets& layers, Point place, Point inside) {
    for (int layer = map_layer_count - 1; layer >= 0; --layer) {
        const int tile = read_map_tile(tiles, place.x, place.y, layer);
        if (!layers[layer] || (tile == 0 && layer > 0)) continue;
        const auto pixels = tile_pixels(layers[layer]->graphics, tile);
        const std::uint8_t color = entry_or(pixels, inside.y * tile_size + inside.x);
        if (color != 0) return color;
    }
    return 0;
}

}  // namespace

Minimap create_minimap(const TileMap& tiles, const Tilesets& layers, std::optional<int> zoom) {
    Minimap map;
    map.zoom = clamp(zoom.value_or(fitting_zoom(tiles)), 1, tile_size);
    map.width = tiles.width * map.zoom;
    map.height = tiles.height * map.zoom;
    map.pixels.reserve(static_cast<std::size_t>(map.width) * map.height);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const Point inside{sample(x, map.zoom), sample(y, map.zoom)};
            map.pixels.push_back(color_at(tiles, layers, {x / map.zoom, y / map.zoom}, inside));
        }
    }
    return map;
}

}  // namespace keldrave
