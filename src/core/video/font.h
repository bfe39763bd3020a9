// Fonts of 256 characters, each 8x8 pixels, and the one built into the program.
#pragma once

#include <array>
#include <string_view>

namespace keldrave {

constexpr int glyph_size = 8;
constexpr int glyph_count = 256;
constexpr int words_per_glyph = glyph_size / 2;
constexpr int font_byte_count = glyph_count * glyph_size;

// Laid out like a game's ".fnt" lump: a byte for each column of a glyph with bit 0 at the top, two
// columns to a 16-bit word, the left one in the low byte.
using Font = std::array<int, glyph_count * words_per_glyph>;

// The symbols that screens rely on every font to have.
constexpr std::string_view times_symbol = "\x01";
constexpr std::string_view pointer_symbol = "\x18";
constexpr std::string_view down_arrow_symbol = "\x19";

// The font of the game being played.
extern Font font_data;

void load_default_font(Font& font);

}  // namespace keldrave
