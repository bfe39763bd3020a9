/*
 * Lays out a menu from its layout numbers and its items' captions, then draws the box, the scroll
 * bar and the rows. The rectangle stored in the menu is worked out first, size before position,
 * and the later steps read it, so position_menu has to run before anything is placed or drawn. The
 * list state decides which slots get a row and which one is highlighted. Sums of layout numbers
 * are taken in 64 bits or saturate, since a script may have written any number.
 */
#include "party/menus/menu_drawing.h"

#include <algorithm>
#include <cstdint>

#include "core/audio/music.h"
#include "core/base/numbers.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "party/menus/menu_captions.h"
#include "party/menus/menu_stack.h"

namespace keldrave {
namespace {

constexpr int row_height = 10;

// Between the edge of the box and its text. Being 64 bits wide, it keeps the sums of a script's
// layout numbers from overflowing.
std::int64_t padding(const MenuDef& menu) {
    return std::int64_t{menu.layout.border} + 8;
}

int box_width(const MenuDef& menu) {
    std::int64_t widest = std::int64_t{larger(menu.layout.min_chars, 0)} * glyph_size;
    // Hidden items count too, so that the box keeps its width as they come and go.
    for (const MenuDefItem& item : menu.items) {
        if (!item.present) continue;
        widest = std::max<std::int64_t>(widest, text_width(get_menu_item_caption(item, menu)));
    }
    return smaller(saturate(widest + 2 * padding(menu)), screen_width);
}

// A max_rows of 0 or less sets no limit. With 12 visible items, max_rows 5 and border 0, the box
// is 5 * 10 + 2 * 8 = 66 high, if the screen has room for it.
int box_height(const MenuDef& menu) {
    int rows = count_visible_menu_items(menu);
    if (menu.max_rows > 0) rows = smaller(rows, menu.max_rows);
    return smaller(saturate(std::int64_t{rows} * row_height + 2 * padding(menu)), screen_height);
}

// The offset moves the anchor away from the middle of the screen. On a screen size of 320 with
// offset 0, a box of 100 starts at 160 - 50 = 110 when centered, at 60 when anchored by its end
// and at 160 otherwise.
int box_edge(int screen_size, int offset, MenuAlign anchor, int size) {
    return saturate(std::int64_t{screen_size / 2} + offset - anchor_offset(anchor, size));
}

void draw_scroll_bar(const MenuDef& menu, const ListCursor& list, int page) {
    // page_size is one less than the number of rows, so top + page_size is the last slot in view.
    const bool hides_rows = list.top > 0 || list.last > list.top + list.page_size;
    const int count = count_visible_menu_items(menu);
    if (!hides_rows || count == 0) return;

    constexpr int width = 4;
    const int x = saturate(std::int64_t{menu.rect_x} + menu.rect_w - 6);
    const int y = saturating_add(menu.rect_y, 2);
    const int height = saturating_sub(menu.rect_h, 4);
    fill_rect(x, y, width, height, ui_colors[UiColor::background], page);

    // The track stands for the whole list and the handle for the part in view. With a height of
    // 100, 10 items, top 2 and page_size 3, an item takes 10, so the handle starts 20 down and is
    // 40 high. The check for a count of 0 above keeps this from dividing by zero.
    const double per_item = static_cast<double>(height) / count;
    fill_rect(x, round_half_even(y + per_item * list.top), width,
              round_half_even(per_item * (list.page_size + 1)),
              box_edge_color(saturating_add(menu.box_style, 1)), page);
}

int item_color(const MenuDef& menu, const MenuState& state, int slot) {
    const bool selected = state.active && slot == state.list.cursor;
    const bool enabled = !menu.items[slot].disabled;
    // The menu's own color replaces just the plain one, so that highlighted and disabled items
    // still stand out. 0 means that the menu sets none.
    if (!selected && enabled && menu.text_color != 0) return menu.text_color;
    return entry_color(selected, state.blink, enabled);
}

void draw_item(const MenuDef& menu, const MenuDefItem& item, int row, int color, int page) {
    const std::string caption = get_menu_item_caption(item, menu);
    const Point at = position_menu_text(menu, caption, row);
    // The bar grows by 3 pixels per step of volume. It goes down first so that the caption lies
    // over it.
    if (item.opens(SpecialScreen::volume)) {
        draw_framed_box_style(at.x, at.y, 3 * music_volume, row_height, menu.box_style, page);
    }
    print_text_outlined(caption, at.x, at.y, color, page);
}

void draw_new_item_row(const MenuDef& menu, int row, int color, int page) {
    constexpr std::string_view text = "[NEW MENU ITEM]";
    const Point at = position_menu_text(menu, text, row);
    print_text_outlined(text, at.x, at.y, color, page);
}

void draw_rows(const MenuDef& menu, const MenuState& state, int page) {
    for (int row = 0; row <= state.list.page_size; ++row) {
        const int slot = state.list.top + row;
        if (!is_index(slot, menu.items)) return;

        const int color = item_color(menu, state, slot);
        // Shown items are expected to fill the slots from 0 without a gap, so the first other slot
        // ends the list. The edit marker's extra row goes there.
        if (!menu.items[slot].is_shown()) {
            if (menu.edit_marker) draw_new_item_row(menu, row, color, page);
            return;
        }
        draw_item(menu, menu.items[slot], row, color, page);
    }
}

}  // namespace

int anchor_offset(MenuAlign anchor, int size) {
    if (anchor == MenuAlign::center) return size / 2;
    return anchor == MenuAlign::end ? size : 0;
}

void position_menu(MenuDef& menu) {
    const MenuLayout& layout = menu.layout;
    menu.rect_w = box_width(menu);
    menu.rect_h = box_height(menu);
    menu.rect_x = box_edge(screen_width, layout.x_offset, layout.x_anchor, menu.rect_w);
    menu.rect_y = box_edge(screen_height, layout.y_offset, layout.y_anchor, menu.rect_h);
}

Point position_menu_text(const MenuDef& menu, std::string_view caption, int row) {
    const int y = saturate(menu.rect_y + padding(menu) + std::int64_t{row} * row_height);
    const int width = text_width(caption);
    switch (menu.layout.text_align) {
        case MenuAlign::center:
            // Halves are kept until the end: with rect_x 10, rect_w 100 and a caption 41 wide, 10
            // + 50 - 20.5 = 39.5 is rounded to 40.
            return {round_half_even(menu.rect_x + menu.rect_w / 2.0 - width / 2.0), y};
        case MenuAlign::end:
            return {saturate(menu.rect_x - padding(menu) + menu.rect_w - width), y};
        default: return {saturate(menu.rect_x + padding(menu)), y};
    }
}

void draw_menu(MenuDef& menu, MenuState& state, int page) {
    position_menu(menu);
    if (!menu.flags.no_box) {
        draw_framed_box_style(menu.rect_x, menu.rect_y, menu.rect_w, menu.rect_h, menu.box_style,
                              page, menu.flags.translucent ? Fill::dithered : Fill::solid);
    }
    if (!menu.flags.no_scroll_bar) draw_scroll_bar(menu, state.list, page);
    // Flips once per draw, before the rows read it, so drawing the same menu twice in a frame
    // would undo the change.
    flip(state.blink);
    draw_rows(menu, state, page);
}

void draw_open_menus(int page) {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        draw_menu(menu_stack[slot], menu_states[slot], page);
    }
}

}  // namespace keldrave
