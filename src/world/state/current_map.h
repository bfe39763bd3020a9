// The map being played. Its header is `gmap` and its tile sets are `tilesets`, both in data/.
#pragma once

#include <optional>
#include <string>

#include "core/base/geometry.h"
#include "core/video/tile_map.h"
#include "data/map/doors.h"

namespace keldrave {

// Any number; a map that the game lacks is played as an empty one.
extern int current_map;

// The map whose state the next entry may have to remember.
extern std::optional<int> previous_map;

// Their sizes may differ, and either may have no tiles at all.
extern TileMap map_tiles;
extern TileMap pass_map;

extern Doors doors;

// Shown near the bottom of the screen for so many ticks more.
extern std::string map_name_text;
extern int map_name_ticks;

// How the party comes to the map that it enters next. The entry clears all three.
struct Arrival {
    bool after_battle = false;
    bool loaded_from_save = false;
    bool keep_vehicle = false;
};

extern Arrival arrival;

// The next move_heroes fires the triggers of the leader's tile although no step has ended there.
extern bool arrival_pending;

bool map_wraps();

// In pixels.
Point map_extent();

// The tile of a pixel position, rounded towards zero, and the other way round.
Point tile_of(Point position);
Point position_of(Point tile);

bool is_on_map(Point tile);

int pass_byte_at(Point tile);

}  // namespace keldrave
