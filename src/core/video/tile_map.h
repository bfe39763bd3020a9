// A map's ground: layers of tile numbers, or one layer of passability bits.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "core/base/enum_array.h"

namespace keldrave {

// The width and height of a tile in pixels.
constexpr int tile_size = 20;
constexpr int map_layer_count = 3;

// The size is in tiles. The bytes run layer after layer, each row after row.
struct TileMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The bits of a passability byte. A wall stops walkers who leave or enter across that edge.
enum class PassBit {
    north_wall = 1,
    east_wall = 2,
    south_wall = 4,
    west_wall = 8,
    vehicle_a = 16,
    vehicle_b = 32,
    harm = 64,
    overhead = 128,  // the tile of layer 0 is drawn over the walkers
};

constexpr bool has_pass_bit(int pass_byte, PassBit bit) {
    return (pass_byte & to_int(bit)) != 0;
}

// A place that the map does not have reads as 0 and ignores writes. The readers are here, where
// the compiler sees them, because drawing a map reads hundreds of tiles a frame.
inline int read_map_tile(const TileMap& tiles, int x, int y, int layer) {
    const bool inside = x >= 0 && x < tiles.width && y >= 0 && y < tiles.height && layer >= 0 &&
                        layer < map_layer_count;
    if (!inside) return 0;
    const std::int64_t index = (std::int64_t{layer} * tiles.height + y) * tiles.width + x;
    return index < std::ssize(tiles.bytes) ? tiles.bytes[index] : 0;
}

void write_map_tile(TileMap& tiles, int x, int y, int layer, int value);

inline int read_pass_tile(const TileMap& pass, int x, int y) {
    return read_map_tile(pass, x, y, 0);
}

void write_pass_tile(TileMap& pass, int x, int y, int value);

}  // namespace keldrave
