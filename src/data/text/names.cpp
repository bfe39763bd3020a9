/*
 * Reads the names of maps, attacks, items, songs and tags out of the game's record files. Map and
 * song names are decoded here from their own layouts, while attacks, items and tags go through
 * read_record_word_string with a file, a record size and the place of the text. The buffers start
 * out as zeros, so any text has to come from what was read.
 */
#include "data/text/names.h"

#include <array>
#include <vector>

#include <fmt/core.h>

#include "core/audio/music.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/combat/attacks.h"
#include "data/encoding/buffer_strings.h"
#include "data/encoding/record_sizes.h"
#include "data/party/items.h"

namespace keldrave {

Path song_names_file() {
    return work_file("songdata.bin");
}

std::string read_map_name(int map) {
    constexpr int record_words = 40;
    constexpr int max_length = 39;
    if (map < 0) return {};
    std::array<int, record_words> words{};
    loadrecord_by_name(words, game_lump(".mn"), record_words, map);
    // Byte 0 holds the length and the text starts at byte 1. The cap keeps a stored length of 200
    // from taking more than 39 characters.
    return array_to_string(words, 1, smaller(read_array_byte(words, 0), max_length));
}

std::string read_attack_name(int attack) {
    return read_record_word_string(attack, attack_file(), attack_record_words * bytes_per_word,
                                   attack_name_word, max_attack_name_length, attack_name_gap);
}

std::string read_item_name(int item) {
    return read_record_word_string(item, item_file(), item_record_words * bytes_per_word, 0,
                                   max_item_name_length);
}

std::string read_song_name(int song, bool numbered) {
    if (song == no_song) return "-none-";
    std::vector<int> words(get_current_binsize(BinSize::song_name) / bytes_per_word);
    read_record(song_names_file(), song, words);
    const std::string name = read_buffer_byte_string(words, 0, max_song_name_length);
    return numbered ? fmt::format("{} {}", song, name) : name;
}

std::string read_tag_name(int tag) {
    constexpr int record_bytes = 42;
    constexpr int max_length = 20;
    if (tag == 0) return {};
    if (tag == 1) return "Never";
    if (tag == -1) return "Always";
    // A condition and its negation concern the same tag, so -5 and 5 both read record 5.
    // Saturating avoids the overflow of negating the lowest int.
    return read_record_word_string(saturating_abs(tag), game_lump(".tmn"), record_bytes, 0,
                                   max_length);
}

std::string read_record_word_string(int record, const Path& file, int record_bytes, int index,
                                    int max, int gap) {
    // A negative number would give a position before the start of the file.
    if (record < 0) return {};
    std::vector<int> words(record_bytes / bytes_per_word);
    read_record(file, record, words, record_bytes);
    return read_buffer_word_string(words, index, max, gap);
}

}  // namespace keldrave
