// The save file beside the game and its numbered slots.
//
// Every write replaces the file as a whole, so that after a crash or on a full disk each slot is
// whole, old or new. The writers return whether they succeeded, and log when they did not.
#pragma once

#include <optional>
#include <span>

#include "core/base/path.h"
#include "data/save/saved_game.h"

namespace keldrave {

// The start-up sets it.
extern Path save_file;

constexpr int menu_save_slot_count = 4;  // scripts can use all the slots below the quick one
constexpr int quick_save_slot = 32;

// Scripts can exchange the globals 0..last_slot_global with a slot.
constexpr int last_slot_global = 1024;

// Positions are stored relative to the offsets in the header of the game's map, so both of these
// need the game to be open. A slot from before looks and hero bits were saved gets them from the
// hero definitions.
bool write_save_slot(int slot, const SavedGame& game);
std::optional<SavedGame> read_save_slot(int slot);

// 0 for a slot that was never written.
int read_save_version(int slot);

// Whether it holds a game of the current version.
bool save_slot_used(int slot);

// Among the slots of the save and load screen.
int count_used_save_slots(const Path& file);

// Clears only the version; the slot's globals can still be read.
bool delete_save_slot(int slot);

// `values` are the globals from number `first` on. The slot need not hold a game, and what the
// file lacks reads as 0. A range that leaves 0..last_slot_global is refused.
bool save_slot_globals(int slot, int first, std::span<const int> values);
void load_slot_globals(int slot, int first, std::span<int> values);

}  // namespace keldrave
