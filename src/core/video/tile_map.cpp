/*
 * Writes single bytes of a layered map, dropping a write whose place lies outside it.
 */
#include "core/video/tile_map.h"

#include "core/base/numbers.h"

namespace keldrave {
namespace {

constexpr std::int64_t no_index = -1;

std::int64_t byte_index(const TileMap& map, int x, int y, int layer) {
    const bool inside = x >= 0 && x < map.width && y >= 0 && y < map.height &&
                        in_range(layer, 0, map_layer_count - 1);
    // On a 10 x 5 map, (3, 2) in layer 1 is (1 * 5 + 2) * 10 + 3 = 73.
    return inside ? (std::int64_t{layer} * map.height + y) * map.width + x : no_index;
}

}  // namespace

void write_map_tile(TileMap& tiles, int x, int y, int layer, int value) {
    const std::int64_t index = byte_index(tiles, x, y, layer);
    // Turns away no_index, and also places past the end of a byte array that is shorter than the
    // map's size calls for.
    if (is_index(index, tiles.bytes)) tiles.bytes[index] = static_cast<std::uint8_t>(value);
}

void write_pass_tile(TileMap& pass, int x, int y, int value) {
    write_map_tile(pass, x, y, 0, value);
}

}  // namespace keldrave
