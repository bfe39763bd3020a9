/*
 * Gives the main loop's shared state the values it has before the first game is opened.
 */
#include "world/state/play_state.h"

#include "core/audio/music.h"

namespace keldrave {

int tick_phase = 0;
int needf = 0;
bool game_over = false;
AbortGame abort_game = AbortGame::no;
std::optional<int> load_request;
int saved_song = no_song;
int battle_result = 0;
std::string debug_line;
bool walls_off = false;
bool tag_debugger_shown = false;

}  // namespace keldrave
