// Commands that show text: a plot string over the map, the debug line, and a trace in the log.
#pragma once

#include <array>
#include <string>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "commands/text/editing.h"
#include "core/base/debug_log.h"
#include "world/state/play_state.h"

namespace keldrave::commands {

// The coordinates are stored as given, without a limit, so a script may place a string off the
// screen.
inline void position_string(int string, int x, int y) {
    if (!is_string(string)) return;
    plot_strings[string].x = x;
    plot_strings[string].y = y;
}

// The member pointer picks the coordinate, so one body serves both string_x and string_y. A 0 may
// also mean that there is no such string.
template <int PlotString::*axis>
int string_position(int string) {
    return is_string(string) ? plot_strings[string].*axis : 0;
}

// Colors are held to the range of a byte: 300 becomes 255, and -5 becomes 0.
inline void set_string_colors(int string, int color, int background) {
    if (!is_string(string)) return;
    plot_strings[string].color = clamp_byte(color);
    plot_strings[string].background = clamp_byte(background);
}

inline bool is_string_bit(int string, int bit) {
    return is_string(string) && in_range(bit, 0, plot_string_bit_count - 1);
}

// The check stands first because && stops there, so a bad string or bit number never reaches the
// arrays and reads as off.
inline bool string_bit(int string, int bit) {
    return is_string_bit(string, bit) && plot_strings[string].bits[bit];
}

inline void set_string_bit(int string, int bit, bool on) {
    if (is_string_bit(string, bit)) plot_strings[string].bits[bit] = on;
}

inline void trace_string(int string) {
    // A number out of range traces the nearest string, so the command always leaves a line in the
    // log, whereas show_debug_string ignores such a number.
    debug_log("TRACE: {}", text_of(nearest_index(string, plot_strings)));
}

// Replaces the whole line, so a number and a string shown one after the other do not add up.
inline void show_debug_number(int number) {
    debug_line = std::to_string(number);
}

// The line gets a copy of the text; editing the string later does not change what is shown.
inline void show_debug_string(int string) {
    if (is_string(string)) debug_line = text_of(string);
}

inline void clear_debug_line() {
    debug_line.clear();
}

constexpr std::array string_display_commands = {
    entry<CommandId::position_string, position_string>,
    entry<CommandId::string_x, string_position<&PlotString::x>>,
    entry<CommandId::string_y, string_position<&PlotString::y>>,
    entry<CommandId::set_string_colors, set_string_colors>,
    entry<CommandId::string_bit, string_bit>,
    entry<CommandId::set_string_bit, set_string_bit>,
    entry<CommandId::trace_string, trace_string>,
    entry<CommandId::show_debug_number, show_debug_number>,
    entry<CommandId::show_debug_string, show_debug_string>,
    entry<CommandId::clear_debug_line, clear_debug_line>,
};

}  // namespace keldrave::commands
