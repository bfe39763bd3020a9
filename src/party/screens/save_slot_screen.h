// The screen on which the player chooses one of four saved games. The caller saves or loads it.
#pragma once

namespace keldrave {

enum class SaveSlotMode { save, load, load_on_title };

// The results that are no slot. Scripts see these numbers.
constexpr int no_save_slot = -1;  // a new game, a cancelled save, or no saved game to load
constexpr int exit_chosen = -2;   // the player left a load screen

// The slot last chosen + 1; 0 for none.
extern int last_save_slot;

int save_slot_menu(SaveSlotMode mode);

}  // namespace keldrave
