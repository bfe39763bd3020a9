/*
 * Counts the leader's steps down to a random battle and picks the formation for it. The set in
 * force gives the rate at which the countdown falls, and the slot cursor moves on from wherever
 * the last pick left it.
 */
#include "world/map/encounters.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "data/combat/spread.h"
#include "world/state/current_map.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave {

int battle_countdown = 0;
FormationSetRates formation_set_rates;
Foemap foemap_file;
int formation_slot_cursor = 0;

namespace {

void advance_slot_cursor() {
    formation_slot_cursor = (formation_slot_cursor + 1) % formation_set_slots;
}

}  // namespace

void restart_battle_countdown() {
    battle_countdown = random_spread(100, 60);
}

int formation_set_here() {
    const int vehicle_set = vehicle_state.vehicle.random_battles;
    if (vehicle_state.riding && vehicle_set > vehicle_map_battles) return vehicle_set;
    return read_formation_set(foemap_file, leader_tile(), map_tiles.width);
}

void count_step_towards_battle() {
    const int set = formation_set_here();
    if (needf != 0 || set < 1) return;
    // Sets are numbered from 1, with 0 for none, but their rates are stored from 0.
    const int rate = entry_or(formation_set_rates, set - 1);
    battle_countdown = larger(saturating_sub(battle_countdown, rate), 0);
}

std::optional<int> pick_formation(const FormationSet& set) {
    const double share = random_fraction();
    const int skipped = static_cast<int>(share * random_spread(19, 27));
    // Without this way out, the loop below would never end on a set with no filled slot.
    if (std::ranges::count(set.slots, 0) == formation_set_slots) {
        advance_slot_cursor();
        return std::nullopt;
    }
    // Lands on filled slot number skipped + 1 after the cursor, going round as needed. With only
    // slots 1 and 2 filled, the cursor at 0 and 2 skipped, it passes 1 and 2 and ends on 1.
    for (int passed = 0; passed <= skipped;) {
        advance_slot_cursor();
        if (set.slots[formation_slot_cursor] != 0) ++passed;
    }
    // A slot holds the formation number plus 1, so 5 means formation 4.
    return set.slots[formation_slot_cursor] - 1;
}

}  // namespace keldrave
