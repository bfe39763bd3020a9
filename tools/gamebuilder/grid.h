// A plane of bytes: the pixels of a picture or one layer of a map. It has no edge: cells that were
// never set hold its background, and the file that it goes into takes as much as it needs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"
#include "gamebuilder/bytes.h"

namespace keldrave::builder {

using Art = std::vector<std::string>;  // one string for each row

class Grid {
public:
    Grid() = default;

    // The same value everywhere.
    static Grid filled(int value);

    // A character that the legend does not name is a hexadecimal digit, or '.' or ' ' for 0.
    static Grid from_art(const Art& rows, const std::map<char, int>& legend = {});

    // How far cells have been set.
    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }

    int at(int x, int y) const;

    // Cells left of or above the origin are left out.
    Grid& set(Xy cell, int value);
    Grid& fill(Area area, int value);
    Grid& outline(Area area, int value);

    // Copies what has been set in `other`, except its zeros.
    Grid& paste(Xy corner, const Grid& other);

    Grid mirrored() const;  // left to right, within its width

    // The top left width x height cells, row after row.
    Bytes bytes(int width, int height) const;

private:
    int background_ = 0;
    int width_ = 0;
    std::vector<Bytes> rows_;
};

}  // namespace keldrave::builder
