// Commands on the save file. Scripts number its slots from 1, and cannot reach the quick slot.
#pragma once

#include <array>
#include <span>

#include "commands/common/entry.h"
#include "core/base/numbers.h"
#include "core/video/palette.h"
#include "data/save/save_file.h"
#include "party/screens/save_slot_screen.h"
#include "script/variables.h"
#include "world/map/npc_pictures.h"
#include "world/progress/game_slots.h"
#include "world/state/play_state.h"

namespace keldrave::commands {

constexpr bool is_slot_number(int number) {
    return in_range(number, 1, quick_save_slot);
}

inline bool slot_is_used(int number) {
    return is_slot_number(number) && save_slot_used(number - 1);
}

inline void save_into_slot(int number) {
    if (is_slot_number(number)) save_game_slot(number - 1);
}

// The wait never ends: the loaded game has no scripts running.
inline void load_slot(int number) {
    if (!slot_is_used(number)) return;
    load_request = number - 1;
    wait_on_command();
}

inline void delete_slot(int number) {
    if (is_slot_number(number)) delete_save_slot(number - 1);
}

// Yields the slot's number, or 0 when the player cancels or the save could not be written.
inline int save_screen_with_flag(bool really_save) {
    const int slot = save_slot_menu(SaveSlotMode::save);
    const bool done = slot >= 0 && (!really_save || save_game_slot(slot));
    load_npc_sprites();
    return done ? slot + 1 : 0;
}

inline int save_screen() {
    return save_screen_with_flag(/*really_save=*/true);
}

// Yields the slot's number, 0 for a new game or -1 for leaving.
inline int load_screen(bool really_load) {
    const int slot = save_slot_menu(SaveSlotMode::load);
    load_npc_sprites();
    if (really_load && slot >= 0) {
        load_request = slot;
        wait_on_command();
    } else if (really_load && slot == exit_chosen) {
        abort_game = AbortGame::for_good;
        wait_on_command();
        fade_screen_out();
    }
    return slot + 1;
}

// Empty unless first..last are globals that can be exchanged with a slot.
inline std::span<int> exchanged_globals(int first, int last) {
    if (!in_range(first, 0, last) || last > last_slot_global) return {};
    return std::span(global).subspan(first, last - first + 1);
}

// What import_globals takes for `first`, and for `last` when it should only yield the saved value
// of the first.
constexpr int all_globals = -1;
constexpr int only_the_first = -1;

inline int import_globals(int number, int first, int last) {
    if (!is_slot_number(number)) return 0;
    if (first == all_globals) {
        first = 0;
        last = last_slot_global;
    }
    std::array<int, 1> single{};
    load_slot_globals(number - 1, first,
                      last == only_the_first ? single : exchanged_globals(first, last));
    return single.front();
}

inline void export_globals(int number, int first, int last) {
    const std::span<const int> values = exchanged_globals(first, last);
    if (is_slot_number(number) && !values.empty()) save_slot_globals(number - 1, first, values);
}

constexpr std::array save_commands = {
    entry<CommandId::save_slot_is_used, slot_is_used>,
    entry<CommandId::save_into_slot, save_into_slot>,
    entry<CommandId::load_slot, load_slot>,
    entry<CommandId::delete_save_slot, delete_slot>,
    entry<CommandId::last_save_slot, value_of<last_save_slot>>,
    entry<CommandId::save_screen, save_screen>,
    entry<CommandId::save_screen_with_flag, save_screen_with_flag>,
    entry<CommandId::load_screen, load_screen>,
    entry<CommandId::import_globals, import_globals>,
    entry<CommandId::export_globals, export_globals>,
};

}  // namespace keldrave::commands
