// The colours of the interface, which a game chooses for each of its master palettes.
#pragma once

#include "core/base/enum_array.h"
#include "core/video/blink.h"

namespace keldrave {

// In the order of the game's tables. A colour that blinks is followed by its other phase.
enum class UiColor {
    background,  // behind lists, scroll bars and meters
    menu_item,
    disabled,
    selected,
    selected_blink,
    selected_disabled,
    selected_disabled_blink,
    highlight,  // behind a selected line or a heading
    highlight_blink,
    ready_meter,
    ready_meter_full,
    health_meter,
    health_meter_blink,
    text,
    outline,
    description,  // the second text colour
    box0_fill,
    box0_edge,
    box1_fill,
    box1_edge,
    box2_fill,
    box2_edge,
    box3_fill,
    box3_edge,
    box4_fill,
    box4_edge,
    box5_fill,
    box5_edge,
    box6_fill,
    box6_edge,
    box7_fill,
    box7_edge,
    box8_fill,
    box8_edge,
    box9_fill,
    box9_edge,
    box10_fill,
    box10_edge,
    box11_fill,
    box11_edge,
    box12_fill,
    box12_edge,
    box13_fill,
    box13_edge,
    box14_fill,
    box14_edge,
    box15_fill,
    box15_edge,

    // Box style 0 doubles as two single colours.
    gold = box0_fill,
    shadow = box0_edge,
};

constexpr int ui_color_count = to_int(UiColor::box15_edge) + 1;
constexpr int box_style_count = 16;

// Master-palette indices.
using UIColors = EnumArray<UiColor, int, ui_color_count>;

extern UIColors ui_colors;

// This frame's phase of a colour that blinks, such as `UiColor::selected`.
int blinking_color(UiColor first_phase, Blink blink);

// The text colour of an entry in a menu or list.
int entry_color(bool selected, Blink blink, bool enabled = true);

// A style outside 0..15 is taken as the nearest one.
int box_fill_color(int style);
int box_edge_color(int style);

}  // namespace keldrave
