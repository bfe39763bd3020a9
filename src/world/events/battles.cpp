/*
 * Runs battles and brings the party back to the map by entering it anew. `arrival` tells the map
 * entry that this is a return, and the saved song and the result are left in shared state for it.
 * A random battle is due when the countdown stands at 0 and neither a suspension nor a vehicle
 * prevents it.
 */
#include "world/events/battles.h"

#include <optional>

#include "battle/battle.h"
#include "core/audio/music.h"
#include "core/input/keyboard.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "script/instances.h"
#include "script/timers.h"
#include "world/events/map_entry.h"
#include "world/map/encounters.h"
#include "world/state/current_map.h"
#include "world/state/play_state.h"
#include "world/state/ride.h"

namespace keldrave {
namespace {

// The longer waits give a script time to change the map before it is seen again.
int ticks_to_fade_in(BattleCause cause) {
    if (cause == BattleCause::text_box) return 1;
    return cause == BattleCause::random ? 2 : 3;
}

bool random_battle_is_due() {
    const bool sheltered =
        vehicle_state.riding && vehicle_state.vehicle.random_battles <= vehicle_no_battles;
    return battle_countdown == 0 && !is_suspended(Suspend::random_battles) && !sheltered;
}

}  // namespace

void fight_battle(int formation, BattleCause cause) {
    game_over = false;
    // Must be noted before the battle can change the music. A map that names no music of its own
    // gets this song back.
    saved_song = current_song;
    battle_result = run_battle(formation, game_over) ? 1 : 0;
    if (cause == BattleCause::random) rearm_plot_timers();
    // Has to be set before `enter_map`, which reads `arrival` and then clears it.
    arrival.after_battle = true;
    enter_map();
    restart_battle_countdown();
    needf = ticks_to_fade_in(cause);
    if (cause == BattleCause::script) poll_keys();
}

void check_random_battle() {
    if (!random_battle_is_due()) return;
    const int set = formation_set_here();
    // The countdown stays at 0 here, so the battle remains due until the leader comes to a place
    // that has a formation set.
    if (set < 1) return;

    const std::optional<int> formation = pick_formation(load_formation_set(set));
    const int script = gmap[MapWord::random_battle_script];
    if (script < 1 && formation) {
        fight_battle(*formation, BattleCause::random);
        return;
    }
    // The script replaces the battle and runs even when no formation was picked: for set 3 it then
    // gets -1 and 3.
    if (script >= 1) start_trigger(script, "rand-battle", {formation.value_or(-1), set});
    restart_battle_countdown();
}

}  // namespace keldrave
