// The state of the main loop that the rest of map mode, and the scripts, steer it by.
#pragma once

#include <optional>
#include <string>

namespace keldrave {

// Speeds, walk frames and script waits count in units of three ticks.
constexpr int tick_phase_count = 3;

// 0..2, advanced at the start of every tick.
extern int tick_phase;

inline bool is_first_phase() {
    return tick_phase == 0;
}

// The screen fades in at the end of the tick in which this is 1. A greater value counts down, one
// a tick; 0 is no fade. The player cannot act until it is 0.
extern int needf;

// The party is dead. Unless a death script takes over, the game ends with this tick.
extern bool game_over;

enum class AbortGame { no, to_title, for_good };

extern AbortGame abort_game;

// The slot of the save file that the main loop is to load. One that holds no game is ignored.
extern std::optional<int> load_request;

// The song to return to after a battle or a text box's music, or `no_song`.
extern int saved_song;

// Of the last battle, as scripts see it: 1 after a normal end, 0 after running away or a wipe-out.
extern int battle_result;

// Drawn at the bottom left of the map screen.
extern std::string debug_line;

// The debug keys' switches.
extern bool walls_off;
extern bool tag_debugger_shown;

}  // namespace keldrave
