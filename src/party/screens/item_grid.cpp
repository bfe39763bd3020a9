/*
 * Moves a cursor through a scrolling three-column grid and draws the rows in view. The caller owns
 * the ItemGrid and supplies the text and ink of each entry, so this code knows nothing of what an
 * entry means.
 */
#include "party/screens/item_grid.h"

#include "core/base/numbers.h"
#include "core/video/boxes.h"
#include "data/party/inventory_slot.h"
#include "party/screens/menu_screen.h"

namespace keldrave {
namespace {

constexpr int shown_rows = 21;

// The floored remainder keeps negative entries in whole rows: -2 gives 1 and so row start -3,
// where % would lead to 0.
int row_start(int entry) {
    return entry - floor_mod(entry, grid_columns);
}

}  // namespace

int step_within_row(int entry, int step) {
    return row_start(entry) + floor_mod(entry + step, grid_columns);
}

bool move_in_item_grid(ItemGrid& grid) {
    bool moved = false;
    const auto move_to = [&](int entry) {
        if (!in_range(entry, grid.first, inventory_size - 1)) return;
        grid.cursor = entry;
        moved = true;
    };
    on_up_or_down([&](int step) { move_to(grid.cursor + step * grid_columns); });
    on_left_or_right([&](int step) { move_to(step_within_row(grid.cursor, step)); });

    const int row = row_start(grid.cursor);
    // Scrolls only as far as the cursor needs: from top -3, a cursor in row 63 gives top 3.
    grid.top = clamp(grid.top, row - (shown_rows - 1) * grid_columns, row);
    return moved;
}

void draw_item_grid(const ItemGrid& grid, const std::function<GridCell(int entry)>& cell_of,
                    std::string_view info) {
    centerbox(160, 92, 304, 176, main_box_style);
    for (int i = 0; i < shown_rows * grid_columns; ++i) {
        const GridCell cell = cell_of(grid.top + i);
        print_with_ink(cell.text, 20 + i % grid_columns * 96, 12 + i / grid_columns * 8, cell.ink);
    }
    centerbox_dithered(160, 180, 312, 20, panel_box_style);
    print_caption(info, 160, 175);
}

}  // namespace keldrave
