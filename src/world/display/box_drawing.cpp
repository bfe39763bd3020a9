/*
 * Draws the open text box and reveals it line by line. `box_shown` counts down by one with each
 * drawing until it reaches `box_fully_shown`, and the index of the last visible line is worked out
 * from it. The frame and the lines are drawn first, the count is moved on after that, and the
 * choice comes last, on top.
 */
#include "world/display/box_drawing.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "party/menu_sounds.h"
#include "world/state/open_box.h"

namespace keldrave {
namespace {

constexpr int line_height = 10;

Blink choice_blink = Blink::off;

int last_line_shown() {
    // A `box_shown` equal to the line count gives index 0, so just the first line is visible. Each
    // step down adds one line. Zero means that no box is open and must not get here.
    return text_box_line_count - box_shown;
}

void draw_frame(const BoxLook& box_look) {
    const auto draw_box = open_box.solid ? centerbox : centerbox_dithered;
    // With position 0 and shrink 0 the box is 88 high around y 48, from 4 to 92. A shrink of 1
    // makes it 84 high around 46, from 4 to 88: the top stays and the bottom rises by 4.
    draw_box(160, 48 + 4 * box_look.position - 2 * box_look.shrink, 312, 88 - 4 * box_look.shrink,
             box_look.style + 1, draw_page);
}

void draw_lines(const BoxLook& box_look) {
    const auto& box_lines = open_box.lines;
    const int color = box_look.text_color > 0 ? box_look.text_color : ui_colors[UiColor::text];
    for (int line = 0; line <= last_line_shown(); ++line) {
        print_text_outlined(box_lines[line], 7, 8 + 4 * box_look.position + line_height * line,
                            color);
    }
}

// The last line comes without a sound.
void count_line_revealed() {
    if (box_shown <= box_fully_shown) return;
    // Looks at the line that was just drawn. A blank one makes no sound but still takes its turn.
    if (!without_leading_blanks(open_box.lines[last_line_shown()]).empty()) {
        play_menu_sound(MenuSound::text_line);
    }
    --box_shown;
}

// Below the box, or at the top of the screen when there is no room.
void draw_choices(const BoxLook& box_look) {
    const int below_box = 100 + 4 * box_look.position - 4 * box_look.shrink;
    // Position 15 without shrink gives 160 and stays below the box. Position 16 gives 164, so the
    // choice moves up to 20.
    const int top = below_box > 160 ? 20 : below_box;
    const auto& box_choices = open_box.choices;
    const int width =
        larger(text_width(box_choices[0].caption), text_width(box_choices[1].caption));
    centerbox(160, top + 12, width + 10, 24, box_look.style + 1);
    for (int row = 0; row < std::ssize(box_choices); ++row) {
        print_text_centered(box_choices[row].caption, 160, top + 2 + line_height * row,
                            entry_color(row == box_choice_cursor, choice_blink));
    }
}

}  // namespace

void draw_text_box() {
    flip(choice_blink);
    // Without a frame, the lines and the choice are drawn all the same.
    if (!open_box.no_box) draw_frame(open_box.look);
    draw_lines(open_box.look);
    count_line_revealed();
    if (open_box.has_choice) draw_choices(open_box.look);
}

}  // namespace keldrave
