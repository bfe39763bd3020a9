// Text boxes as the ".say" lump holds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace keldrave {

constexpr int text_box_line_count = 8;
constexpr int text_box_line_length = 38;

// Something that happens when its tag condition holds. A condition of 0 does not hold.
struct BoxAction {
    int condition = 0;
    int value = 0;
};

// Both values are tags to set; see apply_tag_setting().
struct BoxTagAction {
    int condition = 0;
    int first = 0;
    int second = 0;
};

// Each value is hero + 1 for the first of its two meanings, negated for the second, or 0.
struct BoxHeroAction {
    int condition = 0;
    int join_or_leave = 0;
    int swap_in_or_out = 0;
    int unlock_or_lock = 0;
};

struct BoxChoice {
    std::string caption;
    int tag = 0;  // a tag to set
};

struct BoxLook {
    int position = 0;    // in steps of 4 pixels from the top
    int shrink = 0;      // in steps of 4 pixels off the height
    int text_color = 0;  // 0 for the interface's own
    int style = 0;       // the box is drawn in style + 1
    int backdrop = 0;    // backdrop + 1
    int music = 0;       // song + 1; 0 changes nothing
};

struct TextBox {
    // Always at full length: the zero bytes after the text are part of a line.
    std::array<std::string, text_box_line_count> lines;

    // When the box opens.
    BoxAction instead;  // a box, or a script's trigger negated
    BoxTagAction set_tags;

    // When it closes.
    BoxAction money;
    BoxAction battle;  // a formation
    BoxAction item;    // item + 1 to give, negated to take
    BoxAction shop;    // shop + 1, an inn's price negated, or 0 for a free rest
    BoxHeroAction heroes;
    BoxAction door;
    BoxAction next;  // a box, or a script's trigger negated

    bool has_choice = false;
    std::array<BoxChoice, 2> choices;

    bool no_box = false;
    bool solid = false;
    bool restores_music = false;
    BoxLook look;
};

// The part of a record that this version knows; a newer kit's records may be longer.
using TextBoxRecord = std::array<std::uint8_t, 400>;

// A number beyond the game's boxes is logged and refused.
std::optional<TextBoxRecord> LoadTextBox(int n);
void SaveTextBox(const TextBoxRecord& record, int n);

// Loads and decodes box n. A refused number gives a box without text, choice or action.
TextBox read_text_box(int n);

}  // namespace keldrave
