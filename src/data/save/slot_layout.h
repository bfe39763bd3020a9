// How a saved game lies in the 16-bit words of a slot: a state record, then a variables record.
#pragma once

#include <optional>
#include <vector>

#include "data/save/saved_game.h"

namespace keldrave {

constexpr int save_record_words = 15000;
constexpr int save_slot_words = 2 * save_record_words;

// Places within the slot. The first globals have their halves in two separate runs.
constexpr int save_version_word = 0;
constexpr int first_global_low_word = save_record_words + 5013;
constexpr int first_global_high_word = save_record_words + 6513;
constexpr int split_global_count = 1025;

constexpr int high_half(int value) {
    return value >> 16;
}

constexpr int join_halves(int low, int high) {
    return (high << 16) | (low & 0xFFFF);
}

// Of the words that it gives, only the low 16 bits count.
std::vector<int> encode_save_slot(SavedGame game);

// Nothing when the version is not one that can be read.
std::optional<SavedGame> decode_save_slot(std::vector<int> words);

}  // namespace keldrave
