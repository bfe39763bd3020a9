/*
 * Picks interface colours from the shared ui_colors table by stepping from a named entry to its
 * blink phase or box style.
 */
#include "core/video/ui_colors.h"

#include "core/base/numbers.h"

namespace keldrave {
namespace {

int box_color(UiColor in_style_0, int style) {
    // Fill and edge alternate in UiColor, hence the step of 2: style 3 counted from box0_fill
    // lands on box3_fill.
    return ui_colors[to_int(in_style_0) + 2 * clamp(style, 0, box_style_count - 1)];
}

}  // namespace

UIColors ui_colors;

int blinking_color(UiColor first_phase, Blink blink) {
    return ui_colors[to_int(first_phase) + to_int(blink)];
}

int entry_color(bool selected, Blink blink, bool enabled) {
    if (!selected) return ui_colors[enabled ? UiColor::menu_item : UiColor::disabled];
    return blinking_color(enabled ? UiColor::selected : UiColor::selected_disabled, blink);
}

int box_fill_color(int style) {
    return box_color(UiColor::box0_fill, style);
}

int box_edge_color(int style) {
    return box_color(UiColor::box0_edge, style);
}

}  // namespace keldrave
