// The screen on which the player shows the joystick's centre, its four directions and its buttons.

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/joystick.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

// The order matters: finish_stage moves on by adding 1, and stage_looks is indexed by these
// values.
enum class Stage { center, up, down, left, right, use_button, closing };
// A click counts when the buttons are let go; released lasts for one frame.
enum class Click { waiting, down, released };

struct StageLook {
    std::string_view prompt;
    std::optional<Point> hint;
};

constexpr EnumArray<Stage, StageLook, 7> stage_looks{{{
    {"Center Joystick and Press Button"},
    {"Push UP and Press Button", Point{124, 40}},
    {"Push DOWN and Press Button", Point{124, 150}},
    {"Push LEFT and Press Button", Point{14, 105}},
    {"Push RIGHT and Press Button", Point{224, 105}},
    {"Press the USE button"},
    {""},
}}};

struct CalibrationScreen {
    Stage stage = Stage::center;
    Click click = Click::waiting;
    int countdown = 10;  // frames; it holds back the first stage and the end
    Point center;
    Blink blink = Blink::off;
};

void read_first_joystick_that_answers() {
    for (int id = 0; id < joystick_count; ++id) {
        // Stops here so that the second joystick does not overwrite the first one's reading in
        // last_read.
        if (read_joystick(id)) return;
    }
}

// The button clicked last is the use button, and the other one the menu button.
Click follow_buttons(Click click) {
    if (click == Click::released) return Click::waiting;
    const auto [first_down, second_down] = joy_calibration.last_read.button_down;
    if (!first_down && !second_down) return click == Click::down ? Click::released : click;
    // Noted as the press begins, so a second button pressed while the first is held changes
    // nothing. With both down at once, button 0 becomes the use button.
    if (click == Click::waiting) {
        joy_calibration.use_button = first_down ? 0 : 1;
        joy_calibration.menu_button = first_down ? 1 : 0;
    }
    return Click::down;
}

// A third of the way from the pushed position back to the centre.
int threshold_between(int pushed, int center) {
    // A stick pushed to -90 from a centre of 0 gives -90 + 29.7 = -60.3, so -60; less than the
    // full push is then enough to count.
    return round_half_even(pushed + 0.33 * (center - pushed));
}

// Runs in the frame in which the button is let go and takes the stick's position of that frame, so
// the stick must still be pushed then.
void finish_stage(CalibrationScreen& screen) {
    const JoystickRecord& stick = joy_calibration.last_read;
    StickThresholds& thresholds = joy_calibration.thresholds;
    switch (screen.stage) {
        case Stage::center:
            // update counts down before this, so a click that ends in the first nine frames is
            // ignored and the stage stays.
            if (screen.countdown > 0) return;
            screen.center = {stick.x, stick.y};
            break;
        case Stage::up: thresholds.up = threshold_between(stick.y, screen.center.y); break;
        case Stage::down: thresholds.down = threshold_between(stick.y, screen.center.y); break;
        case Stage::left: thresholds.left = threshold_between(stick.x, screen.center.x); break;
        case Stage::right: thresholds.right = threshold_between(stick.x, screen.center.x); break;
        // Keeps the closing stage on the screen for four frames before update ends the loop.
        case Stage::use_button: screen.countdown = 4; break;
        case Stage::closing: return;
    }
    screen.stage = Stage{to_int(screen.stage) + 1};
}

// Returns whether the calibration goes on.
bool update(CalibrationScreen& screen) {
    flip(screen.blink);
    read_first_joystick_that_answers();
    screen.click = follow_buttons(screen.click);
    screen.countdown = larger(screen.countdown - 1, 0);
    if (screen.click == Click::released) finish_stage(screen);
    return screen.stage != Stage::closing || screen.countdown > 0;
}

void draw(const CalibrationScreen& screen) {
    const JoystickRecord& stick = joy_calibration.last_read;
    const auto& [prompt, hint] = stage_looks[screen.stage];

    centerbox(160, 100, 100, 80, main_box_style);
    centerbox(160, 100, 20, 20, alert_box_style);
    // The centre is not known until the first stage is finished.
    if (screen.stage != Stage::center) {
        // A tenth of the scale: a stick 100 to the right of its centre moves the mark 10 pixels,
        // from 160 to 170.
        centerbox(round_half_even(160 + 0.1 * (stick.x - screen.center.x)),
                  round_half_even(100 + 0.1 * (stick.y - screen.center.y)), 10, 10,
                  plain_box_style);
    }
    if (hint) print_text_outlined("This way!", hint->x, hint->y, ui_colors[UiColor::description]);
    print_text_outlined("Calibrate Joystick", 88, 8, ui_colors[UiColor::text]);

    const int color = blinking_color(UiColor::selected, screen.blink);
    print_text_centered(prompt, 160, 174, color);
    print_text_centered(fmt::format("X={} Y={}", stick.x, stick.y), 160, 184, color);
}

}  // namespace

// It has a loop of its own because it runs inside read_controls, which every other screen calls.
void calibrate_joystick() {
    CalibrationScreen screen;
    while (true) {
        setwait(speed_control);
        // The keys must be polled here, since the caller's own loop stands still meanwhile.
        poll_keys();
        // Leaves without saving or starting the joystick; what the finished stages set stays in
        // joy_calibration.
        if (key_pressed(Key::escape)) return;
        if (!update(screen)) break;
        draw(screen);
        flip_pages();
        // draw paints boxes and text but no background, so each frame needs an emptied page.
        clear_page(draw_page);
        dowait();
    }
    save_joystick_config();
    input_hooks.start_using_joystick();
}

}  // namespace keldrave
