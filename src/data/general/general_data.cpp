/*
 * Moves the general data between its lump and the global array `gen`, and gives typed access to
 * single words of it. The accessors keep nothing of their own: each call reads or writes `gen`, so
 * a word changed by number takes effect at the next call. Saving joins the array to a tail taken
 * from words_to_keep, which may come from the lump that is about to be replaced.
 */
#include "data/general/general_data.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "core/base/bits.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/ui/load_bsave.h"
#include "core/ui/prompts.h"

namespace keldrave {

GeneralData gen;

namespace {

constexpr int lump_words = 500;

// The most that a whole-array header can announce.
constexpr int max_lump_words = INT16_MAX / bytes_per_word;

Path gen_file() {
    return game_lump(".gen");
}

// The words that `gen` has no room for are zero, unless a newer kit gave them a meaning.
std::vector<int> words_to_keep() {
    // Format 6 or lower gets a tail of zeros; format 7 has its tail read back from the lump.
    if (gen[Gen::data_format] <= current_data_format) return std::vector<int>(lump_words);
    const int stored =
        saturate((file_length(gen_file()) - array_file_header_size) / bytes_per_word);
    // A lump of 300 words still gives 500 and one of 700 gives 700, so `gen`, with its 361 words,
    // fits at the front.
    std::vector<int> words(clamp(stored, lump_words, max_lump_words));
    read_bsave(gen_file(), words);
    return words;
}

int word_of(GameOption option) {
    // Option 17, for example, is bit 1 of the second word.
    return to_int(to_int(option) < bits_per_word ? Gen::option_bits : Gen::more_option_bits);
}

int bit_of(GameOption option) {
    return to_int(option) % bits_per_word;
}

}  // namespace

void loadgen() {
    BinaryFile file = open_for_reading(gen_file());
    if (!file) {
        fatal_error_prompt(fmt::format("general data missing from {}", game_base.string()));
        return;
    }
    file.seek(array_file_header_size);
    for (int& word : gen) {
        if (file.at_end()) break;
        word = read_word(file);
    }
}

void reload_gen() {
    load_bsave(gen_file(), gen, fmt::format("General data is missing from {}", game_base.string()));
}

bool save_gen() {
    std::vector<int> words = words_to_keep();
    std::ranges::copy(gen, words.begin());
    return save_bsave(gen_file(), words, static_cast<int>(words.size()) * bytes_per_word);
}

CameraMode camera_mode() {
    const int mode = gen[Gen::camera_mode];
    const bool known = in_range(mode, to_int(CameraMode::follow_trail), to_int(CameraMode::glide));
    return known ? static_cast<CameraMode>(mode) : CameraMode::stay;
}

void set_camera_mode(CameraMode mode) {
    gen[Gen::camera_mode] = to_int(mode);
}

int stat_cap(int stat) {
    // Stat 11 lands on word 76, the last cap; stat 12 falls outside and so has no cap.
    const int word = saturating_add(to_int(Gen::first_stat_cap), stat);
    return in_range(word, to_int(Gen::first_stat_cap), to_int(Gen::last_stat_cap)) ? gen[word] : 0;
}

bool is_suspended(Suspend what) {
    return readbit(gen, to_int(Gen::suspend_bits), to_int(what));
}

void set_suspended(Suspend what, bool suspended) {
    setbit(gen, to_int(Gen::suspend_bits), to_int(what), suspended);
}

bool has_option(GameOption option) {
    return readbit(gen, word_of(option), bit_of(option));
}

void set_option(GameOption option, bool on) {
    setbit(gen, word_of(option), bit_of(option), on);
}

}  // namespace keldrave
