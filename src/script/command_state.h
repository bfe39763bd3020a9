// What the built-in commands remember from one call to the next. It lasts as long as a game is
// open, and lies in this layer so that the world can clear it.
#pragma once

#include <array>

namespace keldrave {

// Older scripts load a sound into a slot before they play it. From the first time that one does,
// the sound commands take slots in place of sounds.
extern bool script_sfx_mode;
extern std::array<int, 8> script_sfx_slots;  // sound + 1, 0 for none

// The slot that was last given experience or a level. The whole reserve shares one record of the
// spells just learned, and this tells whose it is.
extern int last_exp_hero_slot;

// These three, `command_args` and `script_result`.
void clear_command_state();

}  // namespace keldrave
