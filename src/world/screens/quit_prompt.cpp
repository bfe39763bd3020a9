/*
 * Asks a yes-or-no question in which the leader's picture is moved by `offset`, whose sign and
 * size are the answer. `run_screen` is given `update`, which changes the prompt and may leave, and
 * `draw`, which just shows it. The result goes out through `abort_game`; walking to "No" leaves
 * that as it was.
 */
#include "world/screens/quit_prompt.h"

#include <cstdlib>
#include <string>

#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/ui/screen_loop.h"
#include "core/video/boxes.h"
#include "core/video/palette.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/play_clock.h"
#include "data/text/global_texts.h"
#include "party/walking_pictures.h"
#include "world/display/walker_drawing.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave {
namespace {

// In pixels from the middle.
constexpr int step_length = 5;
// With 5-pixel steps, 25 (five steps) is the first offset at which the use control answers, and 55
// (eleven steps) the first that answers without it.
constexpr int selects_beyond = 20;
constexpr int answers_beyond = 50;

struct QuitPrompt {
    std::string question = read_global_string(texts::quit_playing);
    std::string yes = read_global_string(texts::quit_yes);
    std::string no = read_global_string(texts::quit_no);
    int offset = 0;  // "Yes" is to the left
    Direction facing = Direction::down;
};

bool is_answered(const QuitPrompt& prompt) {
    const int needed = control_pressed(Control::use) ? selects_beyond : answers_beyond;
    return std::abs(prompt.offset) > needed;
}

void walk(QuitPrompt& prompt) {
    if (control_down(Control::left)) {
        prompt.offset -= step_length;
        prompt.facing = Direction::left;
    }
    if (control_down(Control::right)) {
        prompt.offset += step_length;
        prompt.facing = Direction::right;
    }
}

ScreenStep update(QuitPrompt& prompt) {
    advance_walk_frame(hero_walk_frame[0]);
    // Cancelling is looked at first, so it wins even when the leader already stands far enough out
    // for an answer.
    if (control_pressed(Control::cancel)) {
        abort_game = AbortGame::no;
        return ScreenStep::leave;
    }
    if (is_answered(prompt)) {
        if (prompt.offset < 0) {
            abort_game = AbortGame::to_title;
            fade_screen_out();
        }
        return ScreenStep::leave;
    }
    walk(prompt);
    return ScreenStep::stay;
}

void draw(const QuitPrompt& prompt, Blink blink) {
    centerbox(160, 95, 200, 42, plain_box_style);
    const int frame = picture_frame(prompt.facing, hero_walk_frame[0]);
    draw_walking_picture(0, frame, 150 + prompt.offset, 90);
    print_caption(prompt.question, 160, 80);
    // An answer is marked from the same offset at which the use control would pick it.
    print_text_outlined(prompt.yes, 70, 96, entry_color(prompt.offset < -selects_beyond, blink));
    print_right_aligned(prompt.no, 256, 96, entry_color(prompt.offset > selects_beyond, blink));
}

}  // namespace

void quit_prompt() {
    QuitPrompt prompt;
    copy_page(draw_page, visible_page);
    poll_keys();
    run_screen([&] { return update(prompt); }, [&](Blink blink) { draw(prompt, blink); },
               {.after_poll = tick_play_clock});
    // Keeps the press that answered the prompt from reaching the code that called it.
    poll_keys();
    clear_controls();
}

}  // namespace keldrave
