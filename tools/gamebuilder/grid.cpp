/*
 * Keeps rows of uneven length and treats every cell past the end of a row as background, so a
 * picture takes only the room that its drawn cells need. from_art, fill, outline and paste all
 * draw through set, which alone grows the rows and the width. The drawing methods return the grid
 * itself, so calls can be chained. When a lump is laid out, bytes turns the uneven rows into a
 * full rectangle.
 */
#include "gamebuilder/grid.h"

#include <algorithm>
#include <utility>

namespace keldrave::builder {

namespace {

// The legend is asked first, so it can give even '.' or a digit another value. Both cases of a
// digit work: 'B' is found at 27, and 27 % 16 is 11.
int value_of(char symbol, const std::map<char, int>& legend) {
    if (const auto named = legend.find(symbol); named != legend.end()) return named->second;
    if (symbol == '.' || symbol == ' ') return 0;
    const std::size_t digit = std::string_view("0123456789abcdef0123456789ABCDEF").find(symbol);
    require(digit != std::string_view::npos, std::string("the legend lacks ") + symbol);
    return digit % 16;
}

}  // namespace

Grid Grid::filled(int value) {
    Grid grid;
    grid.background_ = value;
    return grid;
}

Grid Grid::from_art(const Art& rows, const std::map<char, int>& legend) {
    Grid grid;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x)
            grid.set({x, y}, value_of(rows[y][x], legend));
    }
    return grid;
}

int Grid::at(int x, int y) const {
    if (y < 0 || y >= height() || x < 0 || x >= std::ssize(rows_[y])) return background_;
    // Without the cast, a value from 128 up could come back negative where char is signed.
    return static_cast<unsigned char>(rows_[y][x]);
}

Grid& Grid::set(Xy cell, int value) {
    if (cell.x < 0 || cell.y < 0) return *this;
    if (cell.y >= height()) rows_.resize(cell.y + 1);
    Bytes& row = rows_[cell.y];
    // The gap left of the cell gets the background, so those cells still read as they did before.
    if (cell.x >= std::ssize(row)) row.resize(cell.x + 1, static_cast<char>(background_));
    row[cell.x] = static_cast<char>(value);
    width_ = std::max(width_, cell.x + 1);
    return *this;
}

Grid& Grid::fill(Area area, int value) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) set({x, y}, value);
    }
    return *this;
}

Grid& Grid::outline(Area area, int value) {
    const auto [x, y, width, height] = area;
    fill({x, y, width, 1}, value).fill({x, y + height - 1, width, 1}, value);
    return fill({x, y, 1, height}, value).fill({x + width - 1, y, 1, height}, value);
}

Grid& Grid::paste(Xy corner, const Grid& other) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            if (other.at(x, y) != 0) set({corner.x + x, corner.y + y}, other.at(x, y));
        }
    }
    return *this;
}

Grid Grid::mirrored() const {
    Grid result = *this;
    for (Bytes& row : result.rows_) {
        // Short rows are filled up first, so that all of them turn about the same middle: 1 2 in a
        // grid four wide becomes 0 0 2 1.
        row.resize(width_, static_cast<char>(background_));
        std::ranges::reverse(row);
    }
    return result;
}

Bytes Grid::bytes(int width, int height) const {
    Bytes result;
    for (int y = 0; y < height; ++y) {
        const std::size_t row_end = result.size() + width;
        if (y < this->height()) result += rows_[y];
        // Pads a short row and cuts a long one, so row y always starts at y * width.
        result.resize(row_end, static_cast<char>(background_));
    }
    return result;
}

}  // namespace keldrave::builder
