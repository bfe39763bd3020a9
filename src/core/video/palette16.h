// The sprites' 16-colour palettes, read from the game's ".pal" lump and shared like sprite sets.
#pragma once

#include <memory>

#include "core/base/path.h"
#include "core/video/sprite.h"
#include "core/video/sprite_format.h"

namespace keldrave {

// The first word of a palette file in the current form. The second is its last palette number.
constexpr int palette16_file_marker = 4444;

using SharedPalette = std::shared_ptr<const Palette16>;

Path palette16_file();

// The number of the palette that the author gave a sprite set; 0 when none is recorded.
int get_default_palette(SpriteType type, int sprite_set);

// Palette n of a palette file, or the sprite set's default one when n is negative. Null when the
// file or the palette is missing.
SharedPalette load_palette16(const Path& file, int n, SpriteType type, int sprite_set);

// The same from the game's own lump.
SharedPalette load_palette16(int n, SpriteType type, int sprite_set);

// The palette stays cached until its place is needed. Dropping the handle does the same.
void release_palette16(SharedPalette& palette);

// Forgets every palette. Those still held stay valid for their holders.
void clear_palette_cache();

}  // namespace keldrave
