// The names that the author gave to records. A record that is not there has an empty name.
#pragma once

#include <string>
#include <string_view>

#include "core/base/path.h"

namespace keldrave {

std::string read_map_name(int map);
std::string read_attack_name(int attack);
std::string read_item_name(int item);
std::string read_enemy_name(int enemy);
std::string read_shop_name(int shop);
std::string read_sound_name(int sound);

// "-none-" for -1. With `numbered`, the song's number and a blank come first.
std::string read_song_name(int song, bool numbered = false);

// Takes a tag condition: 0 has no name, 1 is "Never" and -1 "Always".
std::string read_tag_name(int tag);
void write_tag_name(int tag, std::string_view name);

// A tag condition for an author to read, such as "Needs 7=OFF (Gate open)".
std::string tag_condition_caption(int condition, std::string_view prefix = {});

// The word string at word `index` of one record of any lump.
std::string read_record_word_string(int record, const Path& file, int record_bytes, int index,
                                    int max, int gap = 0);

}  // namespace keldrave
