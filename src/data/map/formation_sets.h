// What decides a random battle: the sets of formations, and the "foemap" that gives each tile one.
// Sets are numbered from 1; 0 means no random battles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/geometry.h"
#include "core/base/path.h"

namespace keldrave {

constexpr int formation_set_count = 255;
constexpr int formation_set_slots = 20;

struct FormationSet {
    int encounter_rate = 0;                        // taken off the countdown at each step
    std::array<int, formation_set_slots> slots{};  // formation + 1; 0 for an empty slot
};

// A set that the game lacks is empty.
FormationSet load_formation_set(int set);

// The rate of set n is at index n - 1.
using FormationSetRates = std::array<int, formation_set_count>;

FormationSetRates load_formation_set_rates();

// The set of each tile, row after row. Those of the map's own tiles are held; a place beyond them,
// which only a position off the map or a map without a foemap of its own can ask for, is read from
// the lump, which may be longer.
struct Foemap {
    std::vector<std::uint8_t> sets;
    Path file;
    std::int64_t stored_sets = 0;  // in the lump, the held ones included
};

// Nothing when the map has no such lump.
std::optional<Foemap> load_foemap(int map, std::int64_t tiles);

// 0 for a tile that the foemap does not cover.
int read_formation_set(const Foemap& foemap, Point tile, int map_width);

}  // namespace keldrave
