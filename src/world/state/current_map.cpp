/*
 * Holds the state of the map in play and converts between pixels and tiles.
 */
#include "world/state/current_map.h"

#include "core/base/numbers.h"
#include "data/map/map_header.h"

namespace keldrave {

int current_map = 0;
std::optional<int> previous_map;
TileMap map_tiles;
TileMap pass_map;
Doors doors;
std::string map_name_text;
int map_name_ticks = 0;
Arrival arrival;
bool arrival_pending = false;

bool map_wraps() {
    return edge_mode(gmap) == EdgeMode::wrap;
}

Point map_extent() {
    return position_of({map_tiles.width, map_tiles.height});
}

Point tile_of(Point position) {
    // Division drops the fraction, so a position less than one tile left of or above the map
    // counts as tile 0, not -1.
    return {position.x / tile_size, position.y / tile_size};
}

Point position_of(Point tile) {
    return {wrapping_mul(tile.x, tile_size), wrapping_mul(tile.y, tile_size)};
}

bool is_on_map(Point tile) {
    // For a map without tiles the range is 0..-1, so no tile is on it.
    return in_range(tile.x, 0, map_tiles.width - 1) && in_range(tile.y, 0, map_tiles.height - 1);
}

int pass_byte_at(Point tile) {
    return read_pass_tile(pass_map, tile.x, tile.y);
}

}  // namespace keldrave
