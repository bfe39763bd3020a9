/*
 * Works out where points, steps and walkers end up on the current map, in tiles or in pixels.
 * Wrapping maps bring a position back by adding, subtracting or taking a remainder, while bounded
 * ones hold it at the edge or let it lie outside. A walker's remaining step counts against its
 * position: a positive one leads left or up.
 */
#include "world/map/edges.h"

#include <cstdint>
#include <cstdlib>

#include "core/base/numbers.h"
#include "world/state/current_map.h"

namespace keldrave {
namespace {

Point map_size_in(int unit) {
    return {map_tiles.width * unit, map_tiles.height * unit};
}

// Corrects by one map size only, which is enough for a walker that moves less than that in a tick.
// With an extent of 800, -4 becomes 796 and 800 becomes 0.
void wrap_once(int& position, int extent) {
    if (position < 0) position += extent;
    if (position >= extent) position -= extent;
}

bool stop_at_edge(int& position, int& go, int extent) {
    // The position is a top left corner, so the last place is one tile short of the extent. The
    // inner limit keeps a tiny or empty map from giving a negative one.
    const int held = clamp(position, 0, larger(extent - tile_size, 0));
    if (held == position) return false;
    position = held;
    go = 0;
    return true;
}

int target_along_axis(int position, int go) {
    // Cutting a long walk to one tile gives the next tile, not the final one.
    return wrapping_sub(position, clamp(go, -tile_size, tile_size));
}

bool touch_along_axis(int a, int b, int extent) {
    std::int64_t distance = std::abs(std::int64_t{a} - b);
    // The first and last tile of a wrapping axis lie extent - tile_size apart yet touch across the
    // seam; the remainder turns that distance into 0. An axis of one tile is left out, as it would
    // divide by zero.
    if (map_wraps() && extent > tile_size) distance %= extent - tile_size;
    return distance <= tile_size;
}

}  // namespace

Point step_point(Point point, Direction direction, int distance) {
    switch (direction) {
        case Direction::up: return {point.x, wrapping_sub(point.y, distance)};
        case Direction::right: return {wrapping_add(point.x, distance), point.y};
        case Direction::down: return {point.x, wrapping_add(point.y, distance)};
        case Direction::left: return {wrapping_sub(point.x, distance), point.y};
    }
    return point;
}

Point wrap_mod(Point point, Point size) {
    return {floor_mod(point.x, size.x), floor_mod(point.y, size.y)};
}

Point step_and_wrap(Point point, Direction direction, int distance, int unit) {
    const Point moved = step_point(point, direction, distance);
    return map_wraps() ? wrap_mod(moved, map_size_in(unit)) : moved;
}

Point wrap_or_clamp(Point point, int unit) {
    const Point size = map_size_in(unit);
    if (map_wraps()) return wrap_mod(point, size);
    return {clamp(point.x, 0, larger(size.x - unit, 0)),
            clamp(point.y, 0, larger(size.y - unit, 0))};
}

bool apply_map_edges(Walker walker) {
    const Point extent = map_extent();
    if (map_wraps()) {
        wrap_once(walker.x, extent.x);
        wrap_once(walker.y, extent.y);
        return false;
    }
    // Kept as two statements, because joining the calls with || would skip the second axis
    // whenever the first one stopped.
    const bool stopped_x = stop_at_edge(walker.x, walker.xgo, extent.x);
    const bool stopped_y = stop_at_edge(walker.y, walker.ygo, extent.y);
    return stopped_x || stopped_y;
}

Point target_tile(Point position, Step step) {
    const Point tile =
        tile_of({target_along_axis(position.x, step.xgo), target_along_axis(position.y, step.ygo)});
    return !is_on_map(tile) && map_wraps() ? wrap_mod(tile, map_size_in(1)) : tile;
}

bool same_tile_target(Walker a, Walker b) {
    return target_tile(a.position(), a.step()) == target_tile(b.position(), b.step());
}

bool within_touch(Point a, Point b) {
    const Point extent = map_extent();
    return touch_along_axis(a.x, b.x, extent.x) && touch_along_axis(a.y, b.y, extent.y);
}

}  // namespace keldrave
