/*
 * Finds the name of a record from its number by loading that record and cutting the string out of
 * it. Map, sound and song names are stored as bytes, while the others are word strings that go
 * through read_record_word_string, directly or by way of leading_name. Some tag values are
 * answered without a file, and tag_condition_caption builds its text on top of read_tag_name.
 */
#include "data/names.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/attacks.h"
#include "data/buffer_strings.h"
#include "data/enemies.h"
#include "data/items.h"
#include "data/record_sizes.h"
#include "data/shops.h"

namespace keldrave {
namespace {

constexpr int max_tag_name_length = 20;
constexpr int tag_record_words = 1 + max_tag_name_length;

Path tag_name_file() {
    return game_lump(".tmn");
}

// The tag number behind a condition, whose sign only tells ON from OFF: -7 gives 7. Widening to 64
// bits first matters for the lowest int, whose absolute value does not fit an int.
int tag_of(int condition) {
    return saturate(std::abs(std::int64_t{condition}));
}

// A name at the start of its record.
std::string leading_name(int record, const Path& file, int record_words, int max) {
    return read_record_word_string(record, file, record_words * bytes_per_word, 0, max);
}

std::string audio_name(int record, std::string_view file, BinSize size) {
    constexpr int max_length = 30;
    // The record's length in bytes is only known at run time, so the buffer cannot be a fixed
    // array.
    std::vector<int> words(get_current_binsize(size) / bytes_per_word);
    read_record(work_file(file), record, words);
    return read_buffer_byte_string(words, 0, max_length);
}

}  // namespace

std::string read_map_name(int map) {
    constexpr int record_words = 40;
    constexpr int max_length = 39;
    if (map < 0) return {};
    std::array<int, record_words> words{};
    loadrecord_by_name(words, game_lump(".mn"), record_words, map);
    // Byte 0 holds the length and the text starts at byte 1. The cap keeps a larger stored length
    // from taking more than 39 characters.
    return array_to_string(words, 1, smaller(read_array_byte(words, 0), max_length));
}

std::string read_attack_name(int attack) {
    return read_record_word_string(attack, attack_file(), attack_record_words * bytes_per_word,
                                   attack_name_word, max_attack_name_length, attack_name_gap);
}

std::string read_item_name(int item) {
    return leading_name(item, game_lump(".itm"), item_record_words, max_item_name_length);
}

std::string read_enemy_name(int enemy) {
    return leading_name(enemy, enemy_file(EnemySource::lump), enemy_record_words,
                        max_enemy_name_length);
}

std::string read_shop_name(int shop) {
    return leading_name(shop, game_lump(".sho"), shop_record_words, max_shop_name_length);
}

std::string read_sound_name(int sound) {
    return audio_name(sound, "sfxdata.bin", BinSize::sound_name);
}

std::string read_song_name(int song, bool numbered) {
    if (song == -1) return "-none-";
    const std::string name = audio_name(song, "songdata.bin", BinSize::song_name);
    return numbered ? fmt::format("{} {}", song, name) : name;
}

std::string read_tag_name(int tag) {
    if (tag == 0) return {};
    if (tag == 1) return "Never";
    // -1 has to be caught before tag_of drops the sign, or it would be looked up as record 1.
    if (tag == -1) return "Always";
    return leading_name(tag_of(tag), tag_name_file(), tag_record_words, max_tag_name_length);
}

void write_tag_name(int tag, std::string_view name) {
    // Starts as zeros, so that the unused rest of the record is blank. The tag is the record
    // number as it stands, without tag_of.
    std::array<int, tag_record_words> words{};
    write_buffer_word_string(name, words, 0, max_tag_name_length);
    write_record(tag_name_file(), tag, words);
}

std::string tag_condition_caption(int condition, std::string_view prefix) {
    const int tag = tag_of(condition);
    // tag_of has dropped the sign, so conditions 1 and -1 both land here, as "1=ON (Unchangeable)"
    // and "1=OFF (Unchangeable)".
    std::string name = tag == 1 ? "Unchangeable" : read_tag_name(tag);
    if (tag == 0) name = "N/A";
    return fmt::format("{}{}{}={} ({})", prefix, prefix.empty() ? "" : " ", tag,
                       condition < 0 ? "OFF" : "ON", name);
}

std::string read_record_word_string(int record, const Path& file, int record_bytes, int index,
                                    int max, int gap) {
    if (record < 0) return {};
    std::vector<int> words(record_bytes / bytes_per_word);
    read_record(file, record, words, record_bytes);
    return read_buffer_word_string(words, index, max, gap);
}

}  // namespace keldrave
