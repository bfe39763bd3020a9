// The game's master palettes, and its 16-colour palettes for those who keep a copy of their own.
#pragma once

#include <array>

#include "core/base/path.h"
#include "core/video/palette.h"
#include "core/video/sprite.h"
#include "core/video/sprite_format.h"

namespace keldrave {

// The colours in force before a game is chosen.
Palette load_default_master_palette();

Path master_palettes_file();

// From "palettes.bin", where a palette that it lacks is black. Without that file it is the one
// palette of the old ".mas" lump, and without either the fatal prompt shows.
Palette load_master_palette(int n);

// Does nothing unless "palettes.bin" exists.
void save_master_palette(const Palette& palette, int n);

// Makes "palettes.bin" with this one palette.
void create_master_palettes_file(const Palette& first);

// Loads palette n into `master_palette`, and the interface colours made for it into `ui_colors`.
void install_master_palette(int n);

// In its old form the ".pal" lump is a whole-array file of up to this many palettes.
using OldPalettes = std::array<Palette16, 100>;

// A missing or malformed lump shows the fatal prompt.
OldPalettes load_old_palettes16();

// As a palette number: the one that the author gave the sprite set.
constexpr int sprite_default_palette = -1;

// Palette `palette` of the ".pal" lump, in either of its forms; all zero when there is no such one.
Palette16 read_palette16_slot(int palette, SpriteType type, int sprite_set);

}  // namespace keldrave
