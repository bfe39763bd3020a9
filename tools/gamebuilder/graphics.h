// Palettes, tile sets and sprites. The defaults are plain blocks of colour that a test can find on
// the screen.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "gamebuilder/grid.h"

namespace keldrave::builder {

// 0..15 are the usual sixteen colours. Each later row of 16 runs from dark to light in one hue, the
// last of them grey. The channels survive the old 6-bit palette file.
std::array<int, 256> default_colors();

// No two are the same, so a pixel tells which one was used.
std::array<int, 48> default_ui_colors();

// Pixel value v becomes colour 16v + 9.
std::array<int, 16> default_sprite_colors();

// Tile n of a tile set is a block of this colour until it is drawn.
constexpr int default_tile_color(int tile) {
    return 40 + tile;
}

constexpr int default_backdrop_color = 20;

// Frame n of a sprite is a block of this pixel value until it is drawn.
constexpr int default_frame_value(int frame) {
    return 3 + frame;
}

// A font in which each printable character is a different pattern. It is not for reading.
Bytes placeholder_font();

struct MasterPalette {
    std::array<int, 256> colors = default_colors();  // 0xRRGGBB
    std::array<int, 48> ui_colors = default_ui_colors();
};

struct SpritePalette {
    std::array<int, 16> colors = default_sprite_colors();
};

enum class SpriteKind {
    hero,          // 8 frames of 32 x 40: stand, step, attack twice, cast, hurt, weak, dead
    small_enemy,   // 34 x 34
    medium_enemy,  // 50 x 50
    large_enemy,   // 80 x 80
    walkabout,     // 8 frames of 20 x 20: two each for up, right, down and left
    weapon,        // 2 frames of 24 x 24
    attack,        // 3 frames of 50 x 50
};
constexpr int sprite_kind_count = 7;

struct Sprite {
    std::vector<Grid> frames;  // values 0..15, 0 transparent; repeated when there are too few
    int palette = 0;
};

struct Backdrop {
    Grid picture = Grid::filled(default_backdrop_color);  // 320 x 200
};

enum class TileStep { end, up, down, right, left, wait, continue_if };

struct TileAnimation {
    struct Step {
        TileStep action = TileStep::end;
        int value = 0;
    };

    int first_tile = 0;
    std::vector<Step> steps;  // at most 9
    int paused_if = 0;
};

// The first of the 48 map tiles that each of the two animations drives.
constexpr std::array<int, 2> first_animated_tile = {160, 208};

struct Tileset {
    std::map<int, Grid> tiles;  // 0..159, each 20 x 20
    std::array<TileAnimation, 2> animations;
};

}  // namespace keldrave::builder
