// What heroes and NPCs have in common as they walk: a position in map pixels and the distance still
// to go. Scripts and saved games can put any number into either.
#pragma once

#include "core/base/geometry.h"
#include "data/map/direction.h"

namespace keldrave {

// Pixels still to walk. Positive is left and up.
struct Step {
    int xgo = 0;
    int ygo = 0;

    bool operator==(const Step&) const = default;
};

// Whether so many pixels are a whole number of tiles, other than none.
bool at_tile_step(int pixels);

// What a walker of this speed covers in this tick. Three ticks add up to the speed.
int walk_pixels(int speed);

// Refers to the words of one hero or NPC; see hero_walker() and npc_walker().
struct Walker {
    int& x;
    int& y;
    int& xgo;
    int& ygo;

    Point position() const { return {x, y}; }
    Step step() const { return {xgo, ygo}; }
    bool is_moving() const { return xgo != 0 || ygo != 0; }

    // Whether it is about to leave a tile, which is the only time that anything can stop it.
    bool begins_step() const { return at_tile_step(xgo) || at_tile_step(ygo); }

    void put_at(Point position) const;
    void set_step(Step step) const;
    void stop() const { set_step({}); }

    // Sets the distance along that axis only. It does not turn the walker.
    void start_walk(Direction direction, int tiles = 1) const;

    // One tick's progress, never past the end of a tile. Returns whether it moved at all.
    bool advance(int speed) const;
};

// To the next of the four.
void advance_walk_frame(int& frame);

}  // namespace keldrave
