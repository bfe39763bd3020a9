// The inventory laid out in three columns, as the item screen and the shops show it.
#pragma once

#include <functional>
#include <string_view>

#include "core/video/text.h"

namespace keldrave {

constexpr int grid_columns = 3;

// Entries from 0 on are inventory slots. A screen may put a row of its own in front of them.
struct ItemGrid {
    int first = 0;
    int cursor = first;
    int top = first;
};

// The entry to the left (-1) or right (1), coming round within the row.
int step_within_row(int entry, int step);

// Acts on this tick's directions. Returns whether one of them moved the cursor.
bool move_in_item_grid(ItemGrid& grid);

struct GridCell {
    std::string_view text;
    Ink ink;
};

// `info` is the line below the grid.
void draw_item_grid(const ItemGrid& grid, const std::function<GridCell(int entry)>& cell_of,
                    std::string_view info);

}  // namespace keldrave
