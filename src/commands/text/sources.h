// Commands that fill a plot string with a name or another text of the game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "commands/text/editing.h"
#include "data/general/general_data.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "data/text/text_boxes.h"
#include "script/errors.h"

namespace keldrave::commands {

// The very last slot has always been out of reach of these two commands.
inline bool has_scriptable_name(int slot) {
    return in_range(slot, 0, last_party_slot - 1);
}

inline bool hero_name_to_string(int string, int slot) {
    return has_scriptable_name(slot) && store_text(string, hero_names[slot]);
}

inline bool string_to_hero_name(int string, int slot) {
    if (!is_string(string) || !has_scriptable_name(slot)) return false;
    hero_names[slot] = text_of(string);
    return true;
}

inline bool item_name_to_string(int string, int item) {
    constexpr std::string_view context = "get item name";
    return valid_plot_string(string, context) && valid_item(item, context) &&
           store_text(string, read_item_name(item));
}

inline bool map_name_to_string(int string, int map) {
    return in_range(map, 0, gen[Gen::last_map]) && store_text(string, read_map_name(map));
}

// It gives the name of the attack after the one asked for, and compiled games make up for that.
inline bool attack_name_to_string(int string, int attack) {
    return in_range(attack, 0, gen[Gen::last_attack]) &&
           store_text(string, read_attack_name(plus_1(attack)));
}

inline bool global_text_to_string(int string, int index) {
    constexpr int max_length = 255;
    return in_range(index, 0, global_text_count - 1) &&
           store_text(string, read_global_string({index, "", max_length}));
}

inline void song_name_to_string(int string, int song) {
    if (song >= 0) store_text(string, read_song_name(song));
}

// Only an `expand` of -1 leaves the text codes as they are. The zero bytes that fill up a short
// line come with it.
inline void box_line_to_string(int string, int box, int line, int expand) {
    constexpr int keep_codes = -1;
    if (!is_string(string)) return;
    const TextBox record = read_text_box(clamp(box, 0, gen[Gen::last_text_box]));
    const std::string& text = record.lines[nearest_index(line, record.lines)];
    text_of(string) = without_outer_blanks(expand == keep_codes ? text : expand_text_codes(text));
}

inline void literal_to_string(int string, int offset) {
    if (const auto literal = script_string_literal(offset)) store_text(string, *literal);
}

inline void append_literal(int string, int offset) {
    if (const auto literal = script_string_literal(offset)) append_text(string, *literal);
}

constexpr std::array string_source_commands = {
    entry<CommandId::hero_name_to_string, hero_name_to_string>,
    entry<CommandId::string_to_hero_name, string_to_hero_name>,
    entry<CommandId::item_name_to_string, item_name_to_string>,
    entry<CommandId::map_name_to_string, map_name_to_string>,
    entry<CommandId::attack_name_to_string, attack_name_to_string>,
    entry<CommandId::global_text_to_string, global_text_to_string>,
    entry<CommandId::song_name_to_string, song_name_to_string>,
    entry<CommandId::box_line_to_string, box_line_to_string>,
    entry<CommandId::literal_to_string, literal_to_string>,
    entry<CommandId::append_literal, append_literal>,
};

}  // namespace keldrave::commands
