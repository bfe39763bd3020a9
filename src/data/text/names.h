// The names that the author gave to records. A record that is not there has an empty name.
#pragma once

#include <string>

#include "core/base/path.h"

namespace keldrave {

constexpr int max_song_name_length = 30;

Path song_names_file();

std::string read_map_name(int map);
std::string read_attack_name(int attack);
std::string read_item_name(int item);

// "-none-" for `no_song`. With `numbered`, the song's number and a blank come first.
std::string read_song_name(int song, bool numbered = false);

// Takes a tag condition: 0 has no name, 1 is "Never" and -1 "Always".
std::string read_tag_name(int tag);

// The word string at word `index` of one record of any lump.
std::string read_record_word_string(int record, const Path& file, int record_bytes, int index,
                                    int max, int gap = 0);

}  // namespace keldrave
