/*
 * Moves one hero or NPC through references, so a change lands in the owner's own data.
 * start_walk() sets a distance, and advance() takes each tick's pixels off it and off the
 * position.
 */
#include "world/state/walker.h"

#include <cstdlib>

#include "core/base/numbers.h"
#include "core/video/tile_map.h"
#include "data/map/npcs.h"
#include "world/state/play_state.h"

namespace keldrave {
namespace {

void advance_along_axis(int& position, int& go, int pixels) {
    // A whole number of tiles has remainder 0 although a full tile lies ahead; otherwise the
    // remainder is what is left of this tile.
    const int left_of_tile = at_tile_step(go) ? tile_size : std::abs(go % tile_size);
    const int moved = sign_of(go) * smaller(pixels, left_of_tile);
    go -= moved;
    // Subtracted, since a positive distance leads left or up, towards smaller coordinates.
    position = wrapping_sub(position, moved);
}

}  // namespace

bool at_tile_step(int pixels) {
    return pixels != 0 && pixels % tile_size == 0;
}

int walk_pixels(int speed) {
    // Speed 4 gives 4 / 3, 5 / 3 and 6 / 3 in phases 0 to 2, thus 1 + 1 + 2 pixels.
    return saturating_add(tick_phase, speed) / tick_phase_count;
}

void Walker::put_at(Point position) const {
    x = position.x;
    y = position.y;
}

void Walker::set_step(Step step) const {
    xgo = step.xgo;
    ygo = step.ygo;
}

void Walker::start_walk(Direction direction, int tiles) const {
    const bool vertical = direction == Direction::up || direction == Direction::down;
    const bool positive = direction == Direction::up || direction == Direction::left;
    (vertical ? ygo : xgo) = wrapping_mul(tiles, positive ? tile_size : -tile_size);
}

bool Walker::advance(int speed) const {
    const int pixels = walk_pixels(speed);
    if (pixels <= 0 || !is_moving()) return false;
    advance_along_axis(x, xgo, pixels);
    advance_along_axis(y, ygo, pixels);
    return true;
}

void advance_walk_frame(int& frame) {
    frame = (frame + 1) % walk_frame_count;
}

}  // namespace keldrave
