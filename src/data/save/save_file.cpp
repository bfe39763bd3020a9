/*
 * Reads and writes numbered slots of fixed length in one save file. Reads fetch a range of words
 * with read_slot_words; writes go through patch_slot, which checks the slot, hands its patches to
 * change_file and logs a failure. A slot counts as used by its version word alone, so deleting
 * zeroes that word and leaves the rest. Globals are kept as two separate blocks, of low and of
 * high halves.
 */
#include "data/save/save_file.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"
#include "data/save/slot_layout.h"

namespace keldrave {

Path save_file;

namespace {

static_assert(last_slot_global + 1 == split_global_count);

// Words to be put into a slot, from word `first` on.
struct Patch {
    int first = 0;
    std::span<const int> words;
};

// Where a word of a slot lies in the file.
std::int64_t word_of(int slot, int word) {
    return std::int64_t{slot} * save_slot_words + word;
}

std::int64_t byte_of(int slot, int word) {
    return word_of(slot, word) * bytes_per_word;
}

std::vector<int> read_slot_words(const Path& path, int slot, int first, std::size_t count) {
    BinaryFile file(path);
    file.seek(byte_of(slot, first));
    // Starts as zeros, so what the read does not fill comes out as 0.
    std::vector<std::uint8_t> bytes(count * bytes_per_word);
    file.read(bytes);
    std::vector<int> words(count);
    bytes_to_words(bytes, words);
    return words;
}

int read_version(const Path& file, int slot) {
    return read_slot_words(file, slot, save_version_word, 1).front();
}

bool patch_slot(int slot, std::initializer_list<Patch> patches) {
    const auto apply = [&](std::vector<std::uint8_t>& content) {
        // All patches go into one change of the file, so the two halves of the globals are not
        // saved apart.
        for (const auto& [first, words] : patches) put_words(content, word_of(slot, first), words);
    };
    if (in_range(slot, 0, quick_save_slot) && change_file(save_file, apply)) return true;
    debug_log("Could not write slot {} of {}", slot, save_file.string());
    return false;
}

bool are_slot_globals(int first, std::size_t count) {
    // The sign is tested first because the sum is unsigned. With 1025 globals, five from number
    // 1020 on fit and six do not.
    return first >= 0 && first + count <= split_global_count;
}

}  // namespace

bool write_save_slot(int slot, const SavedGame& game) {
    // Patch only points at its words; the encoded ones live until the end of this statement, after
    // patch_slot has returned.
    return patch_slot(slot, {{0, encode_save_slot(game)}});
}

std::optional<SavedGame> read_save_slot(int slot) {
    return decode_save_slot(read_slot_words(save_file, slot, 0, save_slot_words));
}

int read_save_version(int slot) {
    return read_version(save_file, slot);
}

bool save_slot_used(int slot) {
    return read_save_version(slot) == current_save_version;
}

int count_used_save_slots(const Path& file) {
    int used = 0;
    for (int slot = 0; slot < menu_save_slot_count; ++slot) {
        if (read_version(file, slot) == current_save_version) ++used;
    }
    return used;
}

bool delete_save_slot(int slot) {
    // A file that ends before the version word has no version to clear, and a write would only
    // lengthen it.
    if (file_length(save_file) <= byte_of(slot, save_version_word)) return true;
    constexpr std::array no_version{0};
    return patch_slot(slot, {{save_version_word, no_version}});
}

bool save_slot_globals(int slot, int first, std::span<const int> values) {
    if (!are_slot_globals(first, values.size())) return false;
    std::vector<int> high_halves(values.size());
    std::ranges::transform(values, high_halves.begin(), high_half);
    return patch_slot(slot, {{first_global_low_word + first, values},
                             {first_global_high_word + first, high_halves}});
}

void load_slot_globals(int slot, int first, std::span<int> values) {
    // A refused range leaves the caller's values as they were.
    if (!are_slot_globals(first, values.size())) return;
    const auto low = read_slot_words(save_file, slot, first_global_low_word + first, values.size());
    const auto high =
        read_slot_words(save_file, slot, first_global_high_word + first, values.size());
    std::ranges::transform(low, high, values.begin(), join_halves);
}

}  // namespace keldrave
