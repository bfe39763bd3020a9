/*
 * Keeps the size in bytes of each kind of record in "binsize.bin", one 16-bit word per BinSize,
 * and converts sizes to words. get_binsize answers from that file, or from the `before` column of
 * the table when the file has no entry. get_binsize_words also allows for the current size, so
 * that a buffer has room for either.
 */
#include "data/encoding/record_sizes.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/enum_array.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "core/files/write_failure.h"

namespace keldrave {
namespace {

struct Sizes {
    int before = 0;
    int current = 0;
};

// Indexed by the number of a BinSize, so the rows must keep the order of that enum.
constexpr std::array<Sizes, binsize_count> known_sizes = {{
    {0, 122},    // attack_extension
    {64, 84},    // shop_stuff
    {0, 32},     // song_name
    {0, 34},     // sound_name
    {40, 50},    // map_header
    {0, 48},     // menu
    {0, 64},     // menu_item
    {0, 96},     // ui_colors
    {400, 400},  // text_box
}};

Path sizes_file() {
    return work_file("binsize.bin");
}

}  // namespace

int get_default_binsize(BinSize id) {
    return entry_or(known_sizes, to_int(id)).before;
}

int get_current_binsize(BinSize id) {
    return entry_or(known_sizes, to_int(id)).current;
}

int get_binsize(BinSize id) {
    BinaryFile file = open_for_reading(sizes_file());
    std::array<int, 1> size{};
    if (!loadrecord(size, file, 1, to_int(id))) return get_default_binsize(id);
    // Sizes are unsigned: a word read as -25536 means 40000 bytes.
    return static_cast<std::uint16_t>(size[0]);
}

int stored_record_words(BinSize id) {
    // An odd size can round either way: 125 bytes give 62 words, but 127 give 64.
    return round_half_even(static_cast<double>(get_binsize(id)) / bytes_per_word);
}

int get_binsize_words(BinSize id) {
    // For attack_extension, a stored size of 0 gives 61 words and one of 130 gives 65.
    return larger(get_current_binsize(id) / bytes_per_word, stored_record_words(id));
}

bool set_binsize(BinSize id, int size) {
    const Path file = sizes_file();
    std::vector<std::uint8_t> stored;
    if (name_is_taken(file)) {
        // One that cannot be read keeps the sizes that it holds, and the size cannot be stored.
        BinaryFile lump = open_for_reading(file);
        if (!lump) {
            report_write_failure();
            return false;
        }
        std::array<int, 1> word{};
        const bool held = loadrecord(word, lump, 1, to_int(id));
        const auto stored_size = static_cast<std::uint16_t>(word[0]);
        // `held` matters for a size of 0, which would otherwise look stored when the file ends
        // before this entry.
        if (held && stored_size == static_cast<std::uint16_t>(size)) return true;
        if (!check_lump_length(file, lump.size())) return false;
        auto content = read_file(file);
        if (!content) return false;
        stored = std::move(*content);
    }
    std::vector<std::uint8_t> content = stored;
    put_words(content, to_int(id), std::array{size});
    return content == stored || replace_file(sizes_file(), content);
}

}  // namespace keldrave
