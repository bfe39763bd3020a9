// Commands that set off an event of the world. Most only post a request, which the script driver
// carries out after the scripts of the tick, and make their script wait until it has.
#pragma once

#include <array>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "data/general/general_data.h"
#include "world/events/box_actions.h"
#include "world/events/vehicles.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/requests.h"
#include "world/state/trail.h"

namespace keldrave::commands {

inline void request_text_box(int box) {
    textbox_request = box;
}

inline void request_door(int door) {
    door_request = door;
    wait_on_command();
}

// The end of the wait gives the command the battle's result.
inline int request_battle(int formation) {
    if (!in_range(formation, 0, gen[Gen::last_formation])) return refused;
    battle_request = formation;
    wait_on_command();
    return 0;
}

inline void request_npc_use(int reference) {
    const auto instance = npc_ref(reference);
    if (!instance) return;
    usenpc_request = instance;
    wait_on_command();
}

inline void teleport(int map, int x, int y) {
    constexpr int points_placed = 4;  // entering the map gathers the rest of the trail
    if (!in_range(map, 0, gen[Gen::last_map])) return;
    current_map = map;
    for (int point = 0; point < points_placed; ++point) {
        set_trail_position(point, position_of({x, y}));
    }
    reload_map_request = true;
    wait_on_command();
}

inline void end_game() {
    abort_game = AbortGame::to_title;
    wait_on_command();
}

constexpr std::array request_commands = {
    entry<CommandId::show_text_box, request_text_box>,
    entry<CommandId::advance_text_box, finish_text_box>,
    entry<CommandId::use_door, request_door>,
    entry<CommandId::fight_formation, request_battle>,
    entry<CommandId::use_npc, request_npc_use>,
    entry<CommandId::teleport, teleport>,
    entry<CommandId::dismount_vehicle, dismount_vehicle>,
    entry<CommandId::game_over, end_game>,
};

}  // namespace keldrave::commands
