#include "gamebuilder/graphics.h"

#include <algorithm>

namespace keldrave::builder {

namespace {

// Channels 0..63.
struct Color {
    int red;
    int green;
    int blue;
};

// clang-format off
constexpr Color basic_colors[16] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {62, 62, 62},
};

// The middle of each ramp.
constexpr Color hues[15] = {
    {14, 20, 56}, {12, 42, 14}, {54, 10, 10}, {56, 50, 10}, {38, 14, 50},
    {10, 46, 48}, {58, 30, 8},  {56, 24, 40}, {34, 22, 12}, {32, 50, 12},
    {16, 36, 58}, {54, 38, 28}, {10, 34, 26}, {26, 28, 40}, {34, 34, 34},
};
// clang-format on

// From near black through the hue at step 8 to near white.
int shade(int channel, int step) {
    // Multiplies before dividing, as integer division would lose the fraction. A channel of 56
    // gives 6 at step 0, 56 at step 8 and 62 at step 15, so the result stays within 0..63.
    return step <= 8 ? channel * (step + 1) / 9 : channel + (63 - channel) * (step - 8) / 8;
}

int true_color(Color color) {
    // Maps 63 to 255 and 1 to 7, while 0 stays fully dark.
    const auto widened = [](int channel) { return channel == 0 ? 0 : 4 * channel + 3; };
    return widened(color.red) << 16 | widened(color.green) << 8 | widened(color.blue);
}

}  // namespace

std::array<int, 256> default_colors() {
    std::array<int, 256> colors{};
    std::ranges::transform(basic_colors, colors.begin(), true_color);
    for (int i = 16; i < 256; ++i) {
        // Index 40 is step 8 of hues[1], the hue itself.
        const auto [red, green, blue] = hues[i / 16 - 1];
        const int step = i % 16;
        colors[i] = true_color({shade(red, step), shade(green, step), shade(blue, step)});
    }
    return colors;
}

std::array<int, 48> default_ui_colors() {
    // The last two, which are box style 0, are the colours of money and of shadows.
    std::array<int, 48> colors = {0, 7, 8, 14, 15, 6, 4, 1, 9, 3, 11, 2, 10, 255, 240, 13, 75, 19};
    for (int style = 1; style < 16; ++style) {
        // Style 1 gets 18 and 28, steps 2 and 12 of the first ramp; style 15 ends the array with
        // 242 and 252.
        const int fill = 16 * style + 2;
        colors[16 + 2 * style] = fill;
        colors[17 + 2 * style] = fill + 10;
    }
    return colors;
}

std::array<int, 16> default_sprite_colors() {
    std::array<int, 16> colors{};
    // Value 0 stays 0. The others take step 9 of successive ramps, from 25 to 249.
    for (int value = 1; value < 16; ++value) colors[value] = 16 * value + 9;
    return colors;
}

Bytes placeholder_font() {
    Bytes font;
    for (int code = 0; code < 256; ++code) {
        // The code itself forms three of the columns, so that characters differ from one another;
        // code 0 and the space stay blank.
        font += padded(code == 0 || code == ' ' ? "" : pack_bytes({0x7f, code, code, code}), 8);
    }
    return font;
}

}  // namespace keldrave::builder
