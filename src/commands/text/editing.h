// Commands that edit and inspect the text of a plot string. Positions count from 1. With a number
// that is no string, a command does nothing and yields 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/base/text.h"
#include "party/text_codes.h"
#include "script/plot_strings.h"

namespace keldrave::commands {

// Guards the other functions: text_of indexes without a check, so callers test the number here or
// correct it with nearest_index first.
inline bool is_string(int string) {
    return is_index(string, plot_strings);
}

// The number must be a string.
inline std::string& text_of(int string) {
    return plot_strings[string].text;
}

inline int string_length(int string) {
    return is_string(string) ? static_cast<int>(text_of(string).size()) : 0;
}

// Returns whether there is such a string.
inline bool store_text(int string, const std::string& text) {
    // No length limit is applied here, so a stored text may be longer than append_text would
    // allow.
    if (is_string(string)) text_of(string) = text;
    return is_string(string);
}

// Returns the new length.
inline int append_text(int string, std::string_view text) {
    if (!is_string(string)) return 0;
    // Only what fits is added: with a limit of 40 and 35 characters present, a text of 10 loses
    // its last 5. The floor of 0 matters when the string is already over the limit, since a
    // negative count would turn into a huge unsigned one and let everything through.
    text_of(string) += text.substr(0, larger(max_plot_string_length - string_length(string), 0));
    return string_length(string);
}

inline void clear_string(int string) {
    store_text(string, "");
}

inline void copy_string(int string, int source) {
    if (is_string(source)) store_text(string, text_of(source));
}

// A bad `tail` yields 0, even though the string itself may have a length.
inline int concatenate_strings(int string, int tail) {
    return is_string(tail) ? append_text(string, text_of(tail)) : 0;
}

// A code that clamping leaves alone is a byte. 256 would become 255, so it differs and is refused.
constexpr bool is_character_code(int code) {
    return code == clamp_byte(code);
}

inline int append_character(int string, int code) {
    if (!is_character_code(code)) return 0;
    // Building the text with a count of 1 keeps a code of 0 as a real character, which then adds
    // to the length.
    return append_text(string, std::string(1, static_cast<char>(code)));
}

inline int append_number(int string, int number) {
    return append_text(string, std::to_string(number));
}

// A bad string number has length 0, which leaves no position from 1 up to it, so this one test
// covers both the string and the position.
inline bool has_character(int string, int position) {
    return in_range(position, 1, string_length(string));
}

inline int character_code(int string, int position) {
    if (!has_character(string, position)) return 0;
    // Where plain char is signed, code 200 would come out as -56 without this cast.
    return static_cast<unsigned char>(text_of(string)[position - 1]);
}

inline void replace_character(int string, int position, int code) {
    if (!has_character(string, position) || !is_character_code(code)) return;
    text_of(string)[position - 1] = static_cast<char>(code);
}

// The characters after it move down by one, so a script that deletes in a loop must not step
// forward after a deletion.
inline void delete_character(int string, int position) {
    if (has_character(string, position)) text_of(string).erase(position - 1, 1);
}

// Two bad numbers do not count as equal, even when they are the same number.
inline int compare_strings(int a, int b) {
    return truth_value(is_string(a) && is_string(b) && text_of(a) == text_of(b));
}

// An empty text is never found.
inline int search_string(int string, int wanted, int start) {
    const int length = string_length(string);
    // Also keeps the clamp below valid, as its upper bound would otherwise be 0, under the lower
    // bound of 1.
    if (length == 0 || string_length(wanted) == 0) return 0;
    // The start is counted from 1 and the search from 0. Looking for "na" in "banana" from
    // position 4 begins at index 3 and finds index 4, so the script gets 5.
    const std::size_t found = text_of(string).find(text_of(wanted), clamp(start, 1, length) - 1);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

// Keeps `count` characters from `start` on. Start -1 strips the blanks off both ends instead.
inline void trim_string(int string, int start, int count) {
    constexpr int only_blanks = -1;
    if (!is_string(string)) return;
    std::string& text = text_of(string);
    if (start == only_blanks) {
        // `count` plays no part in this case.
        text = without_outer_blanks(text);
    } else if (start > string_length(string) || count < 1) {
        // Has to be ruled out before the last case, because substr throws when it starts beyond
        // the end of the text.
        text.clear();
    } else {
        // Start 2 and count 3 make "ast" out of "castle". A start of 0 is taken as 1, and a count
        // that runs past the end just keeps the rest.
        text = text.substr(larger(start, 1) - 1, count);
    }
}

// Works on the nearest string when the number is out of range. The expanded text replaces the
// codes for good, so later changes to what they stand for no longer show.
inline void expand_string(int string) {
    std::string& text = text_of(nearest_index(string, plot_strings));
    text = expand_text_codes(text);
}

constexpr std::array string_editing_commands = {
    entry<CommandId::string_length, string_length>,
    entry<CommandId::clear_string, clear_string>,
    entry<CommandId::copy_string, copy_string>,
    entry<CommandId::concatenate_strings, concatenate_strings>,
    entry<CommandId::append_character, append_character>,
    entry<CommandId::append_number, append_number>,
    entry<CommandId::character_code, character_code>,
    entry<CommandId::replace_character, replace_character>,
    entry<CommandId::delete_character, delete_character>,
    entry<CommandId::compare_strings, compare_strings>,
    entry<CommandId::search_string, search_string>,
    entry<CommandId::trim_string, trim_string>,
    entry<CommandId::expand_string, expand_string>,
};

}  // namespace keldrave::commands
