// The scripts' text registers: string variables that can also be shown over the map.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/base/enum_array.h"

namespace keldrave {

constexpr int plot_string_count = 32;
constexpr int plot_string_bit_count = 16;

// Far beyond any use. It keeps a script that goes on doubling a text from taking all the memory.
constexpr int max_plot_string_length = 1 << 20;

// The other bits are free for scripts to use.
enum class PlotStringBit { visible = 0, draws_background = 1 };

struct PlotString {
    std::string text;
    int x = 0;
    int y = 0;
    int color = 0;  // this and the background are master palette indices
    int background = 0;
    std::bitset<plot_string_bit_count> bits;

    bool has(PlotStringBit bit) const { return bits[to_int(bit)]; }
};

extern std::array<PlotString, plot_string_count> plot_strings;

// Leaves every string as a new game finds it.
void reset_plot_strings();

}  // namespace keldrave
