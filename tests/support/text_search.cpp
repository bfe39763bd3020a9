/*
 * Recognises text in a drawn picture by comparing 8x8 cells with the glyphs of the font. A glyph
 * becomes a 64-bit shape, and a cell matches when the pixels of one colour form exactly that set
 * of bits. The search for a known text tries position after position and compares glyph by glyph;
 * the reading of everything sorts a cell's pixels by colour and looks the resulting shapes up in a
 * table. Both rely on the shapes from the font and the pixels of a cell being numbered in the same
 * bit order.
 */
#include "support/text_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/video/font.h"

namespace keldrave::test {
namespace {

// The pixels of an 8x8 cell: bit x * 8 + y.
using Shape = std::uint64_t;

constexpr int last_cell_x = screen_width - glyph_size;
constexpr int last_cell_y = screen_height - glyph_size;

// A font word holds two columns of eight pixels in its low 16 bits, so four words fill the shape.
// The mask drops higher bits, which would spill into later columns.
Shape shape_of(unsigned char character) {
    Shape shape = 0;
    for (int word = 0; word < words_per_glyph; ++word) {
        const Shape two_columns = font_data[character * words_per_glyph + word] & 0xffff;
        shape |= two_columns << (word * 16);
    }
    return shape;
}

// Bit 19, for example, is column 19 / 8 = 2 and row 19 % 8 = 3 of the cell.
int cell_pixel(PicturePixels picture, Point cell, int bit) {
    return picture[(cell.y + bit % 8) * screen_width + cell.x + bit / 8];
}

bool cell_has_shape(PicturePixels picture, Point cell, Shape shape, int color) {
    for (int bit = 0; bit < 64; ++bit) {
        if ((cell_pixel(picture, cell, bit) == color) != ((shape >> bit & 1) != 0)) return false;
    }
    return true;
}

// A blank keeps the colour of the character before it.
int ink_color(PicturePixels picture, Point cell, Shape shape, int previous) {
    // The lowest set bit is a pixel of the glyph, so its colour is the one candidate for the whole
    // glyph. An empty shape has no such pixel: countr_zero would give 64, a column beyond the
    // cell.
    return shape == 0 ? previous : cell_pixel(picture, cell, std::countr_zero(shape));
}

bool text_stands_at(PicturePixels picture, Point cell, const std::vector<Shape>& shapes) {
    int color = -1;
    for (const Shape shape : shapes) {
        // Taken anew for each glyph, so a text whose colour changes midway is still found.
        color = ink_color(picture, cell, shape, color);
        if (!cell_has_shape(picture, cell, shape, color)) return false;
        cell.x += glyph_size;
    }
    return true;
}

using Alphabet = std::unordered_map<Shape, char>;

// A blank when the cell holds no character. `shape_by_color` is all zeros before and after.
char read_cell(PicturePixels picture, Point cell, const Alphabet& alphabet,
               std::array<Shape, 256>& shape_by_color) {
    for (int bit = 0; bit < 64; ++bit) {
        shape_by_color[cell_pixel(picture, cell, bit)] |= Shape{1} << bit;
    }
    char character = ' ';
    // Each round takes the colour of the lowest pixel left and strikes out all pixels of that
    // colour, so it runs once per colour in the cell. It goes on after a match because the
    // exchange is also what zeroes the array for the next cell.
    for (Shape left = ~Shape{0}; left != 0;) {
        const int color = cell_pixel(picture, cell, std::countr_zero(left));
        const Shape shape = std::exchange(shape_by_color[color], 0);
        const auto found = alphabet.find(shape);
        if (found != alphabet.end() && character == ' ') character = found->second;
        left &= ~shape;
    }
    return character;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

}  // namespace

std::optional<ShownText> find_text(PicturePixels picture, std::string_view text) {
    std::vector<Shape> shapes;
    for (const char character : trimmed(text)) shapes.push_back(shape_of(character));
    // A first glyph without pixels gives no colour to search for.
    if (shapes.empty() || shapes[0] == 0) return std::nullopt;

    // Negative for a text wider than the screen, in which case the x loop does not run at all.
    const int last_x = screen_width - static_cast<int>(shapes.size()) * glyph_size;
    for (int y = 0; y <= last_cell_y; ++y) {
        for (int x = 0; x <= last_x; ++x) {
            if (text_stands_at(picture, {x, y}, shapes)) {
                return ShownText{{x, y}, ink_color(picture, {x, y}, shapes[0], 0)};
            }
        }
    }
    return std::nullopt;
}

std::string all_text(PicturePixels picture) {
    Alphabet alphabet;
    for (char character = '!'; character <= '~'; ++character) {
        if (shape_of(character) != 0) alphabet.emplace(shape_of(character), character);
    }

    std::array<Shape, 256> shape_by_color{};
    std::string text;
    for (int y = 0; y <= last_cell_y; ++y) {
        // Text may start at any x, so each row is read in eight phases: a text at x = 13 turns up
        // in the phase that starts at 5.
        for (int first_x = 0; first_x < glyph_size; ++first_x) {
            std::string line;
            for (int x = first_x; x <= last_cell_x; x += glyph_size) {
                line += read_cell(picture, {x, y}, alphabet, shape_by_color);
            }
            // Edges and specks of pictures look like punctuation.
            if (std::ranges::any_of(line, [](char found) { return std::isalnum(found) != 0; })) {
                text += trimmed(line) + '\n';
            }
        }
    }
    return text;
}

}  // namespace keldrave::test
