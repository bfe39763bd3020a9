/*
 * Drives a loop of ticks with scripted keys and checks what read_controls makes of them, how the
 * program is asked to quit, and how long dowait sleeps. Keys go in through a Driver, the controls
 * array holds the outcome of the last tick, and input_hooks lets a test watch or replace what
 * happens on a screenshot or a quit. The timing cases need no Driver: they call setwait and dowait
 * directly and measure the clock.
 */
#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/base/program_exit.h"
#include "core/input/input_hooks.h"
#include "core/input/ticks.h"
#include "support/backend/scripted_window.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

std::vector<int> pressed_controls() {
    std::vector<int> pressed;
    for (int control = 0; control <= 8; ++control) {
        // A value of 1 means held but not pressed in this tick, so only larger values count as a
        // press.
        if (controls[control] > 1) pressed.push_back(control);
    }
    return pressed;
}

TEST(Controls, TheDefaultKeys) {
    const std::pair<int, std::vector<int>> cases[] = {
        {72, {0}}, {80, {1}},   {75, {2}}, {77, {3}}, {57, {4}}, {28, {4}},
        {29, {4}}, {1, {5, 6}}, {56, {5}}, {15, {6}}, {51, {8}}, {36, {}},
    };
    Driver player(ticks());
    for (const auto& [scancode, expected] : cases) {
        player.tap(Key{scancode});
        EXPECT_EQ(pressed_controls(), expected) << scancode;
        // Scancode 29 also presses control 4, yet only 57 and 28 confirm.
        EXPECT_EQ(confirm_key_pressed(), scancode == 57 || scancode == 28);
    }
}

TEST(Controls, PauseSilencesThemButKeepsTheExtraControlAndScreenshots) {
    int screenshots = 0;
    input_hooks.take_screenshot = [&] { ++screenshots; };
    Driver player(ticks());
    player.tap(Key::comma);
    player.hold(Key::pause);
    player.hold(Key::space);
    // Screenshots follow the ticks, not the presses: three frames held give three.
    player.hold_for(Key::f12, 3);
    EXPECT_THAT(pressed_controls(), ElementsAre(8));
    EXPECT_FALSE(control_down(Control::use));
    EXPECT_EQ(screenshots, 3);
}

TEST(Controls, AltEnterSwitchesOnceForEachPress) {
    Driver player(ticks());
    player.hold(Key::alt);
    for (const bool windowed : {false, true}) {
        // Twelve frames run past the eighth poll, where a held key starts to repeat, so a switch
        // that obeyed repeats would flip the mode more than once.
        player.hold_for(Key::enter, 12);
        EXPECT_EQ(scripted_window.mode->gfx_windowed, windowed);
    }
}

TEST(Quitting, EscapeWithBothPageKeysRunsTheHook) {
    input_hooks.quit = [] { throw ProgramExit{7}; };
    Driver player(ticks());
    player.hold(Key::page_up);
    player.tap(Key::escape);
    // Escape was tapped before this key went down, so the three were not yet down together and the
    // loop must go on.
    player.hold(Key::page_down);
    player.wait_frames(2);
    EXPECT_FALSE(player.finished());
    player.tap(Key::escape);
    EXPECT_EQ(player.exit_code(), 7);
}

TEST(Quitting, TheCloseButtonEndsEveryKindOfLoop) {
    const std::function<void()> loops[] = {
        ticks(),
        [] { wait_for_key(); },
        [] { wait_for_plain_key(); },
        [] {
            while (true) quit_if_close_requested();
        },
    };
    for (const auto& loop : loops) {
        Driver player(loop);
        player.wait_frames(2);
        player.close_window();
        EXPECT_EQ(player.exit_code(), 0);
    }
}

TEST(Quitting, ARequestOutlastsThePollsThatFlushTheKeysAndTheHookMayWait) {
    int quits = 0;
    // The hook returns normally after a wait of its own. That wait must not start the hook again,
    // and ProgramExit still has to follow once it returns.
    input_hooks.quit = [&] {
        ++quits;
        setwait(55);
        dowait();
    };
    scripted_window.close_requested = true;
    poll_keys();
    poll_keys();
    EXPECT_THROW(read_controls(), ProgramExit);
    EXPECT_EQ(quits, 1);
}

// In milliseconds, from now to the end of the wait.
double measured_wait() {
    const double start = clock_seconds();
    dowait();
    return (clock_seconds() - start) * 1000;
}

TEST(FrameTiming, WorkIsTakenOutOfTheWaitWithinBounds) {
    const struct {
        int work_before;
        int frame;
        int setwaits;
        double wait;
    } cases[] = {
        {2000, 55, 1, 10},                                      // late: shortened, but not skipped
        {0, 55, 1, 55},    {20, 55, 1, 35}, {0, 55, 2, 82.46},  // never beyond 55 / 0.667
        {0, 5, 1, 10},                                          // below the floor
        {0, 5, 2, 7.5},  // the ceiling wins where the two cross
    };
    for (const auto& [work_before, frame, setwaits, wait] : cases) {
        sleep_ms(work_before);
        // Two calls add up before one dowait: 55 + 55 would be 110, but the ceiling cuts it to
        // 82.46. For a frame of 5 the ceiling is 5 / 0.667 = 7.5, under the floor of 10.
        for (int i = 0; i < setwaits; ++i) setwait(frame);
        EXPECT_NEAR(measured_wait(), wait, 0.01) << work_before << ' ' << frame;
    }
    EXPECT_THAT(log_lines(), testing::IsEmpty());

    // The last dowait used up its setwait, so this one returns at once and logs a line.
    EXPECT_NEAR(measured_wait(), 0, 0.01);
    EXPECT_THAT(log_lines(), ElementsAre("dowait called without setwait"));
}

}  // namespace
}  // namespace keldrave::test
