#include "sample/art/palette.h"

#include "sample/parts.h"

namespace keldrave::sample {

namespace {

constexpr int ramps[][Ramp::shades] = {
    {0x23213a, 0x3b3a58, 0x5a5c7a, 0x8487a0, 0xb4b8c8, 0xe4e6ec},  // slate
    {0x1d4a3a, 0x2f7040, 0x489444, 0x62ae4c, 0x86c85a, 0xbfe37c},  // grass
    {0x0f2a33, 0x16403f, 0x1f5a48, 0x2f7a52, 0x4e9c5e, 0x86c47c},  // pine
    {0x14285a, 0x1f4c94, 0x2a6cb8, 0x3e94d4, 0x6cc0e8, 0xc4eef8},  // sea
    {0x6b4a3a, 0x967048, 0xbd975c, 0xd9b878, 0xecd69a, 0xfaf0c8},  // sand
    {0x33202a, 0x553028, 0x7a4830, 0xa0683c, 0xc48e50, 0xe4b878},  // wood
    {0x4a1630, 0x7c2038, 0xb03440, 0xdc5448, 0xf48860, 0xfcc090},  // red
    {0x7a3c1c, 0xb4641c, 0xe89420, 0xf8c030, 0xfce468, 0xfffcc0},  // gold
    {0x21163c, 0x382460, 0x56388c, 0x7c58b8, 0xa888dc, 0xd8c4f4},  // violet
    {0x6c3444, 0xa05458, 0xd8807c, 0xf0a888, 0xfccca8, 0xffe8d0},  // skin
    {0x0a0a20, 0x121638, 0x1c2454, 0x2c3874, 0x465098, 0x7474b8},  // night
    {0x0e3440, 0x145860, 0x1c8484, 0x30b4a4, 0x70e0c4, 0xc4fce8},  // teal
    {0x181424, 0x2a2238, 0x40344c, 0x5a4c64, 0x786880, 0x9c8c9c},  // stone
};

std::array<int, 256> colors() {
    std::array<int, 256> result{};
    result[ink] = 0x1a1226;
    result[white] = 0xffffff;
    for (int row = 0; row < std::ssize(ramps); ++row)
        std::ranges::copy(ramps[row], result.begin() + Ramp{row}[0]);
    return result;
}

std::array<int, 48> interface_colors() {
    // clang-format off
    std::array<int, 48> result = {
        night[0],               // background
        slate[5], slate[3],     // entry, disabled entry
        gold[3], gold[4],       // selected entry
        sand[2], sand[3],       // selected disabled entry
        night[4], night[5],     // highlight
        sea[2], gold[2],        // ready meter, filling and full
        grass[2], grass[3],     // health meter
        white, ink, teal[4],    // text, its outline, second text
        gold[4], ink,           // money, shadow

        // Fill and border of each BoxStyle.
        night[2], sand[4],
        night[3], gold[3],
        pine[1], grass[4],
        violet[1], violet[4],
        wood[1], wood[5],
    };
    // clang-format on
    for (std::size_t fill = 28; fill < result.size(); fill += 2) {
        result[fill] = night[1];
        result[fill + 1] = night[5];
    }
    return result;
}

}  // namespace

void add_palette(GameBuilder& game) {
    game.master_palette(0) = {.colors = colors(), .ui_colors = interface_colors()};
}

}  // namespace keldrave::sample
