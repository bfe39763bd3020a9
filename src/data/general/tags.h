// The game's switches, and the signed numbers by which game data tests and sets them.
#pragma once

#include <array>

#include "core/base/bits.h"

namespace keldrave {

constexpr int tag_count = 2048;

extern std::array<int, tag_count / bits_per_word> tags;

// Neither a saved game nor the reset between two games reaches the last word.
constexpr int saved_tag_words = 127;

// Game data cannot name tags 0 and 1: as conditions those numbers have fixed meanings.
constexpr int first_named_tag = 2;

// Scripts and the tag debugger set no tag after this one.
constexpr int last_script_tag = 1999;

// A tag that does not exist is logged, reads as off and cannot be set.
bool tag_is_on(int tag);
void set_tag(int tag, bool on);

// For the tags that records keep up to date or toggle, where a number below 2 means none.
void set_named_tag(int tag, bool on);
void toggle_named_tag(int tag);

// A "tag to set": n turns tag n on and -n turns it off, while -1, 0 and 1 do nothing.
void apply_tag_setting(int setting);

// n holds while tag n is on and -n while it is off; 1 never holds and -1 always does. 0, and a tag
// that does not exist, give `fallback`.
bool check_tag_condition(int condition, bool fallback);

// The form that attacks and sales use: 0 holds, and 1 and -1 test tag 1 like any other.
bool check_plain_tag_condition(int condition);

}  // namespace keldrave
