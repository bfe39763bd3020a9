// The two animation patterns of a tile set: little programs that move a window over its tiles.
#pragma once

#include <array>

#include "core/video/tile_sheet.h"

namespace keldrave {

// A pattern may hold other codes too; they do nothing.
enum class TileOperation { end, up, down, right, left, wait, check_tag };

struct TileStep {
    TileOperation operation = TileOperation::end;
    int value = 0;  // rows, tiles, ticks or a tag condition
};

constexpr int tile_step_count = 9;

struct TilePattern {
    int first_tile = 0;
    int disabling_condition = 0;  // the pattern stands still while this holds
    std::array<TileStep, tile_step_count> steps;
};

// How far a pattern has run.
struct TilePatternProgress {
    int step = 0;
    int wait = 0;
};

using TileAnimation = std::array<TilePattern, tile_pattern_count>;

// A tile set's record of the ".tap" lump. One that the game lacks does nothing.
TileAnimation load_tile_animation(int set);
void save_tile_animation(int set, TileAnimation animation);

// Runs the pattern for one tick. `offset` is the window's distance from the first tile, unbounded.
void advance_tile_pattern(const TilePattern& pattern, TilePatternProgress& progress, int& offset);

}  // namespace keldrave
