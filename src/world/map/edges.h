// Positions on a map that either ends at its edges or wraps around them.
//
// Where a function takes a `unit`, 1 means that it works in tiles and `tile_size` in pixels.
#pragma once

#include "core/base/geometry.h"
#include "data/map/direction.h"
#include "world/state/walker.h"

namespace keldrave {

Point step_point(Point point, Direction direction, int distance);

// Into 0..size - 1 on each axis.
Point wrap_mod(Point point, Point size);

// On a bounded map the result may lie outside.
Point step_and_wrap(Point point, Direction direction, int distance, int unit);

Point wrap_or_clamp(Point point, int unit);

// Keeps a walker on the map. Returns whether it ran into the edge, which also ends its step.
bool apply_map_edges(Walker walker);

// The tile on which a step ends, or the next one of a longer walk. Brought onto a wrapping map, so
// that two of them can be compared.
Point target_tile(Point position, Step step);

bool same_tile_target(Walker a, Walker b);

// Whether two pixel positions are at most a tile apart on both axes.
bool within_touch(Point a, Point b);

}  // namespace keldrave
