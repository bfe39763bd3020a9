// Commands on the master palette. A change shows after the next fade or "show palette".
//
// A `level` is a colour component on the scale 0..63. Components are 0 red, 1 green and 2 blue.
#pragma once

#include <array>
#include <span>

#include "commands/common/arguments.h"
#include "commands/common/entry.h"
#include "core/video/palette.h"
#include "data/color/palettes.h"
#include "data/general/general_data.h"

namespace keldrave::commands {

// Colours that scripts make have it set. Only scripts ever look at it.
constexpr int top_byte = ~rgb(255, 255, 255);

using Components = std::array<int, 3>;

constexpr Components components_of(int color) {
    return {red_of(color), green_of(color), blue_of(color)};
}

// The old top byte survives, and values may lie outside a byte: a red of 300 is stored as 255, and
// one of -20 as 0.
constexpr void set_components(int& color, const Components& values) {
    const auto [red, green, blue] = values;
    color = (color & top_byte) | rgb(clamp_byte(red), clamp_byte(green), clamp_byte(blue));
}

// A level beyond 0..63 counts as the nearer end.
constexpr int nearest_component_of_level(int level) {
    constexpr int max_level = 63;
    return component_of_level(clamp(level, 0, max_level));
}

// Scripts give levels, while fade_screen_out is handed full components, hence the conversion.
inline void fade_out(int red, int green, int blue) {
    fade_screen_out(nearest_component_of_level(red), nearest_component_of_level(green),
                    nearest_component_of_level(blue));
}

inline void show_palette() {
    set_palette(master_palette);
}

inline void reload_palette() {
    install_master_palette(gen[Gen::master_palette]);
}

inline void load_palette(int palette) {
    if (in_range(palette, 0, gen[Gen::last_master_palette])) install_master_palette(palette);
}

// Both ends are included and clamped to 0..255. The span views master_palette itself, so writing
// through it changes the palette. With first 10 and last 5 the count comes to -4 and is raised to
// 0, so a reversed range is empty.
inline std::span<int> palette_range(int first, int last) {
    const int count = clamp_byte(last) - clamp_byte(first) + 1;
    return std::span(master_palette).subspan(clamp_byte(first), larger(count, 0));
}

// Works from the current colours, so tints add up. What the clamping cuts off is lost: an opposite
// tint does not bring it back.
inline void tint_palette(int red, int green, int blue, int first, int last) {
    const auto moved = [](int component, int levels) {
        // Scripts can pass huge levels, so the sum saturates instead of overflowing, and
        // set_components then cuts it to a byte.
        return saturating_add(component, saturating_mul(levels, level_step));
    };
    for (int& color : palette_range(first, last)) {
        set_components(color, {moved(red_of(color), red), moved(green_of(color), green),
                               moved(blue_of(color), blue)});
    }
}

inline void grey_palette(int first, int last) {
    for (int& color : palette_range(first, last)) {
        // Dividing by 3.0 keeps the fraction for the rounding: 10, 20 and 32 add up to 62 and give
        // 21, where integer division would give 20.
        const int grey = round_half_even((red_of(color) + green_of(color) + blue_of(color)) / 3.0);
        set_components(color, {grey, grey, grey});
    }
}

// The colour starts as top_byte because set_components keeps whatever top byte it finds.
inline int make_color(int red, int green, int blue) {
    int color = top_byte;
    set_components(color, {red, green, blue});
    return color;
}

inline int component_of_color(int color, int component) {
    return entry_or(components_of(color), component);
}

inline int read_palette_entry(int index) {
    return entry_or(master_palette, index);
}

// Sets the top byte even if the script's colour lacks it, as make_color does. An index outside the
// palette changes nothing.
inline void write_palette_entry(int index, int color) {
    if (is_index(index, master_palette)) master_palette[index] = color | top_byte;
}

// It rounds, so a level that was written reads back one higher.
inline int read_color_level(int index, int component) {
    const double value = component_of_color(read_palette_entry(index), component);
    return round_half_even(value / level_step);
}

inline void write_color_level(int index, int component, int level) {
    // This read comes before the index check, so it goes through entry_or and does not index the
    // palette directly. The other two components are written back as they were read.
    Components values = components_of(read_palette_entry(index));
    if (!is_index(index, master_palette) || !is_index(component, values)) return;
    values[component] = nearest_component_of_level(level);
    set_components(master_palette[index], values);
}

// The commands that read and write a colour component of a palette entry work in levels, but
// component_of_color yields the component itself, unscaled.
constexpr std::array palette_commands = {
    entry<CommandId::fade_out, fade_out>,
    entry<CommandId::fade_in, fade_screen_in>,
    entry<CommandId::show_palette, show_palette>,
    entry<CommandId::reload_palette, reload_palette>,
    entry<CommandId::load_palette, load_palette>,
    entry<CommandId::tint_palette, tint_palette>,
    entry<CommandId::grey_palette, grey_palette>,
    entry<CommandId::make_color, make_color>,
    entry<CommandId::component_of_color, component_of_color>,
    entry<CommandId::read_palette_entry, read_palette_entry>,
    entry<CommandId::write_palette_entry, write_palette_entry>,
    entry<CommandId::read_color_component, read_color_level>,
    entry<CommandId::write_color_component, write_color_level>,
};

}  // namespace keldrave::commands
