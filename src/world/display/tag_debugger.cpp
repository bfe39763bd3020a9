/*
 * Shows a window of five tags with their names and states, and lets the keys move the cursor or
 * switch the tag under it. Keys are handled before the drawing, so a change is visible in the same
 * frame. Cursor and scroll position outlive the overlay, which reopens where it was left.
 */
#include "world/display/tag_debugger.h"

#include <string>

#include <fmt/core.h>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/draw.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/tags.h"
#include "data/text/names.h"

namespace keldrave {
namespace {

constexpr int row_count = 5;
constexpr int row_height = 10;

int cursor_tag = 0;
int first_tag = 0;

// With Ctrl, plus turns the tag on and minus off.
void act_on_key(int step) {
    if (key_down(Key::ctrl)) {
        set_tag(cursor_tag, step > 0);
    } else {
        cursor_tag = clamp(cursor_tag + step, 0, last_script_tag);
    }
}

void draw_row(int tag) {
    const std::string name = tag < first_named_tag ? "Reserved Tag" : read_tag_name(tag);
    const UiColor color = check_tag_condition(tag, false) ? UiColor::highlight : UiColor::disabled;
    print_text_outlined(fmt::format("{}  {}", int_str(tag), name), 8,
                        (tag - first_tag) * row_height, ui_colors[color]);
}

}  // namespace

void draw_tag_debugger() {
    if (key_pressed(Key::keypad_minus) || key_pressed(Key::minus)) act_on_key(-1);
    if (key_pressed(Key::keypad_plus) || key_pressed(Key::equals)) act_on_key(1);
    // Scrolls no further than needed to keep the cursor in view. With `first_tag` 0 and the cursor
    // on 7, the range is 3 to 7, so the rows become 3 to 7. Since `first_tag` rises only to four
    // below the cursor, the rows do not run past `last_script_tag`.
    first_tag = clamp(first_tag, cursor_tag - row_count + 1, cursor_tag);

    fill_rect_dithered(0, 0, 208, row_count * row_height, ui_colors[UiColor::outline]);
    for (int tag = first_tag; tag < first_tag + row_count; ++tag) draw_row(tag);
    print_text_outlined("->", 0, (cursor_tag - first_tag) * row_height, ui_colors[UiColor::text]);
}

}  // namespace keldrave
