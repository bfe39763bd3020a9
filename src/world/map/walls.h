// What the passability map lets walkers and vehicles do.
#pragma once

#include "core/base/geometry.h"
#include "data/map/vehicles.h"
#include "world/state/walker.h"

namespace keldrave {

// Whether the rule holds for a passability byte.
bool vehicle_blocks(VehicleRule rule, int pass_byte, bool fallback);

// Only a rider is stopped by the tiles that the ridden vehicle cannot enter.
enum class Riding : bool { no, yes };

// What is left of a step out of `tile` once the walls and the map's edges have had their say. A
// walker who is between two tiles is never stopped.
Step check_walls(Point tile, Step step, Riding riding = Riding::no);

// Whether a walker on foot cannot leave the tile that way.
bool wall_blocks(Point tile, Direction direction);

}  // namespace keldrave
