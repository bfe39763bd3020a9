// The 256 colours that page bytes stand for, and the fades between them.
#pragma once

#include <array>

#include "core/base/numbers.h"

namespace keldrave {

constexpr int palette_size = 256;

// Each entry is 0xRRGGBB.
using Palette = std::array<int, palette_size>;

// Only the low eight bits of each channel count.
constexpr int rgb(int red, int green, int blue) {
    return (red & 0xff) << 16 | (green & 0xff) << 8 | (blue & 0xff);
}

constexpr int red_of(int color) {
    return color >> 16 & 0xff;
}

constexpr int green_of(int color) {
    return color >> 8 & 0xff;
}

constexpr int blue_of(int color) {
    return color & 0xff;
}

// Old palettes and scripts count a component in levels of 0..63, each of which is four of ours. 0
// stays black and 63 is 255.
constexpr int level_step = 4;

constexpr int component_of_level(int level) {
    return level == 0 ? 0 : wrapping_add(wrapping_mul(level, level_step), level_step - 1);
}

// The game's colours. A change shows only after `set_palette` or a fade.
extern Palette master_palette;

// Whether the last screen fade was a fade in.
extern bool screen_faded_in;

// The colours in force on the screen.
const Palette& display_palette();

// Takes effect with the next page shown or the next fade.
void set_palette(const Palette& palette);

// As the program's start finds it: no colours in force, none waiting and the screen not faded in.
void forget_palette();

// Hands the colours in force to the window if they have changed. The caller holds `input_mutex`.
void upload_changed_palette();

// A fade takes about half a second. Channels are held to 0..255.
void fade_to_color(int red, int green, int blue);
void fade_to_palette(const Palette& palette);

// The fades that keep `screen_faded_in` true to the screen.
void fade_screen_in();
void fade_screen_out(int red = 0, int green = 0, int blue = 0);

// The index of the entry closest to a colour; the lowest of equally close ones.
int nearest_color(const Palette& palette, int red, int green, int blue);

}  // namespace keldrave
