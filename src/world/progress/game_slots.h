// The game in play, written to a slot of the save file and read back from one.
#pragma once

namespace keldrave {

// Returns whether the slot was written, and tells the player when it was not.
bool save_game_slot(int slot);

// Whether loading the slot would give a game. Any number will do.
bool slot_holds_game(int slot);

// Reloads `gen`, and lays the slot's game over the rest of the state if it holds one.
void LoadGameSlot(int slot);

// Loads the slot and starts the game's load script. The map is left for the caller to enter.
void load_saved_game(int slot);

}  // namespace keldrave
