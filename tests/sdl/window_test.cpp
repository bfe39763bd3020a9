// The real window and input thread, on an X server of the test's own.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/base/program_exit.h"
#include "core/files/temp_folder.h"
#include "core/input/command_line.h"
#include "core/input/frame_timing.h"
#include "core/input/input_hooks.h"
#include "core/input/keyboard.h"
#include "core/input/mouse.h"
#include "core/input/video_and_input.h"
#include "core/video/draw.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "sdl/virtual_display.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using Arguments = std::vector<std::string>;
using testing::ElementsAre;

constexpr int blue = 0x102080;
constexpr int red = 0xf01020;
constexpr int green = 0x30c040;

// Blue, with a red pixel in the first corner and a green one in the last.
void show_test_card() {
    // The page holds palette indexes, so 1, 2 and 3 show as blue, red and green. Index 0 is white
    // and unused on the page, which tells it apart from the black borders.
    video_pages[0].fill(1);
    putpixel(0, 0, 2, 0);
    putpixel(319, 199, 3, 0);
    set_palette({0xffffff, blue, red, green});
    show_page(0);
}

// Runs 18 ms ticks until `done` holds; false when that takes unreasonably long.
bool tick_until(const std::function<bool()>& done) {
    // The limit is in seconds of real time, so a slow machine gets fewer ticks but not a longer
    // wait. The keys are polled before the condition is tested, so it sees the input of its own
    // tick.
    for (const double limit = clock_seconds() + 20; clock_seconds() < limit;) {
        setwait(18);
        poll_keys();
        if (done()) return true;
        dowait();
    }
    return false;
}

// `scale` is the size of a game pixel.
void expect_test_card_at(Point corner, int scale) {
    // With corner {0, 112} and scale 4 the picture ends at (1279, 911), and the border is looked
    // for in rows 111 and 912.
    const auto [left, top] = corner;
    const int right = left + 320 * scale - 1;
    const int bottom = top + 200 * scale - 1;
    // The frame reaches the server some time after show_page, so the first pixel is waited for.
    // The others belong to the same frame and are read directly.
    EXPECT_TRUE(tick_until([&] { return window_pixel(left, top) == red; }));
    EXPECT_EQ(window_pixel(left + scale - 1, top + scale - 1), red);
    EXPECT_EQ(window_pixel(left + scale, top), blue);
    EXPECT_EQ(window_pixel(right, bottom - scale), blue);
    EXPECT_EQ(window_pixel(right, bottom), green);
    if (top > 0) {
        EXPECT_EQ(window_pixel(left, top - 1), 0);
        EXPECT_EQ(window_pixel(right, bottom + 1), 0);
    }
}

class RealWindow : public testing::Test {
protected:
    // The order matters: the server must run before a window can open on it, and the options must
    // be read before they can shape that window. The focus needs the window to exist.
    void open(const Arguments& arguments = {}) {
        start_virtual_display();
        read_command_line(arguments);
        video_and_input_.emplace();
        give_window_focus();
        show_test_card();
    }

private:
    // Filled by open() and not by the constructor, since the display is not there before.
    std::optional<VideoAndInput> video_and_input_;
};

struct SizeCase {
    Arguments arguments;
    Point size;
    // Height of the border above the picture, in window pixels. A height of 440 leaves 40 around
    // the 400 of the picture, so 20 above.
    int letterbox = 0;
};

class RealWindowSizes : public RealWindow, public testing::WithParamInterface<SizeCase> {};

TEST_P(RealWindowSizes, FollowTheOptions) {
    open(GetParam().arguments);
    ASSERT_EQ(window_size(), GetParam().size);
    expect_test_card_at({0, GetParam().letterbox}, GetParam().size.x / 320);

    // Only a paletted screen changes without a new page.
    fade_to_color(0, 0, 255);
    EXPECT_EQ(window_pixel(100, 100), gfx_display_mode().paletted() ? 0x0000ff : blue);
    // Without a palette the faded colour becomes visible once the page is drawn again; with one
    // this changes nothing.
    show_page(0);
    EXPECT_TRUE(tick_until([] { return window_pixel(100, 100) == 0x0000ff; }));
}

INSTANTIATE_TEST_SUITE_P(, RealWindowSizes,
                         testing::Values(SizeCase{{}, {640, 400}},
                                         SizeCase{{"-b", "1", "-d", "24"}, {640, 440}, 20},
                                         SizeCase{{"-z", "1", "-b", "1"}, {320, 220}, 10},
                                         SizeCase{{"-z", "1", "-d", "32"}, {320, 240}, 10},
                                         SizeCase{{"-z", "3", "-b", "1"}, {960, 600}}));

// The desktop is 1280 wide, so a game pixel is 4 wide and the picture 800 high, with (1024 - 800)
// / 2 = 112 above it. The pointer at (403, 192) is then over game pixel (403 / 4, 80 / 4) = (100,
// 20).
TEST_F(RealWindow, FullScreenKeepsProportionsColoursAndThePointer) {
    open();
    gfx_toggle_windowed();
    // The test plays the window manager: the toggle asks for the new state, and this carries it
    // out.
    resize_window(desktop_size);
    expect_test_card_at({0, 112}, 4);
    xdotool("mousemove 403 192");
    EXPECT_TRUE(tick_until([] { return read_mouse().x == 100 && read_mouse().y == 20; }));

    gfx_toggle_windowed();
    resize_window({640, 400});
    expect_test_card_at({0, 0}, 2);
}

TEST_F(RealWindow, TapsOfTwoMillisecondsArriveOnceEachWhileFramesAreShown) {
    open();
    set_window_title("K.E.L.DRA.V.E");
    // Typed from another thread while this one goes on showing frames. A key is down for 2 ms of
    // an 18 ms tick, so looking only at what is held at each poll would miss most taps.
    auto typist = std::async(std::launch::async, [] {
        std::string commands;
        for (const char* key : {"a", "a", "Up", "KP_Up", "Control_R", "Pause", "F12", "Escape"}) {
            commands += fmt::format(
                "keydown --delay 0 {0} sleep 0.002 keyup --delay 0 {0} sleep 0.15 ", key);
        }
        xdotool(commands);
    });

    std::vector<int> pressed;
    EXPECT_TRUE(tick_until([&] {
        show_test_card();
        for (int scancode = 0; scancode < scancode_count; ++scancode) {
            // Each press is recorded for every tick in which it is reported, so a tap that arrived
            // twice would lengthen the list. Escape comes last and is recorded before it ends the
            // loop.
            if (key_pressed(Key{scancode})) pressed.push_back(scancode);
        }
        return key_pressed(Key::escape);
    }));
    // Up and the keypad's Up share scancode 72, as on the old keyboards.
    EXPECT_THAT(pressed, ElementsAre(30, 30, 72, 72, 29, 69, 88, 1));
    EXPECT_EQ(window_title(), "K.E.L.DRA.V.E");
}

TEST_F(RealWindow, ShortClicksArriveInGamePixels) {
    open({"-b", "1"});
    const Point corner = window_corner();
    // The window has a border of 20 rows and a scale of 2, so the offset (101, 41) falls on game
    // pixel (101 / 2, 21 / 2) = (50, 10). Button 3 is the right one, reported as bit 2.
    xdotool(fmt::format("mousemove {} {} click --delay 2 3", corner.x + 101, corner.y + 41));
    MouseState mouse;
    // The reading that holds the click is kept for the check below. The button counts as pressed
    // in it even if it was let go before the reading.
    EXPECT_TRUE(tick_until([&] { return (mouse = read_mouse()).clicks != 0; }));
    EXPECT_THAT(mouse, testing::FieldsAre(50, 10, 2, 2));
    EXPECT_TRUE(tick_until([] { return read_mouse().buttons == 0; }));

    move_mouse(300, 150);
    EXPECT_THAT(read_mouse(), testing::FieldsAre(300, 150, 0, 0));
}

TEST_F(RealWindow, AJoystickCanComeAndGo) {
    open();
    // Read before the stick is attached; the result is not checked.
    gfx_read_joystick(0);
    const int id = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    // Lets the stick be read whether or not the window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(gfx_read_joystick(id));

    // SDL finds a stick by its instance only while it is open, so the read above has to come
    // first.
    SDL_Joystick* const stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(id));
    SDL_JoystickSetVirtualAxis(stick, 0, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(stick, 1, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);
    poll_keys();
    // Button 2 is bit 4, and the ends of the axes become -100 and 100.
    EXPECT_THAT(gfx_read_joystick(id).value(), testing::FieldsAre(4, -100, 100));

    SDL_JoystickDetachVirtual(id);
    EXPECT_FALSE(gfx_read_joystick(id));
}

TEST_F(RealWindow, TheCloseButtonReachesALoopThatNeverWaits) {
    open();
    press_close_button();
    const double limit = clock_seconds() + 20;
    // The loop neither ticks nor polls keys. The limit turns a request that never arrives into a
    // failed test instead of a hang.
    EXPECT_THROW(while (clock_seconds() < limit) quit_if_close_requested(), ProgramExit);
}

class RealSignals : public RealWindow, public testing::WithParamInterface<int> {};

TEST_P(RealSignals, EndAKeyWait) {
    open();
    // The way to ask for the current handler is to replace it, so it is put back before the signal
    // is raised.
    const auto handler = std::signal(GetParam(), SIG_IGN);
    if (handler == SIG_IGN) GTEST_SKIP() << "the tests were started with this signal ignored";
    std::signal(GetParam(), handler);
    std::raise(GetParam());
    EXPECT_THROW(wait_for_key(), ProgramExit);
}

INSTANTIATE_TEST_SUITE_P(, RealSignals, testing::Values(SIGINT, SIGTERM));

TEST(RealTextWindow, ShowsTheHelpUntilAKeyIsPressed) {
    start_virtual_display();
    // The help blocks this thread until a key arrives, so another thread has to measure its window
    // and press the key.
    auto reader = std::async(std::launch::async, [] {
        const Point size = window_size();
        give_window_focus();
        xdotool("sleep 0.3 key space");
        return size;
    });
    EXPECT_THROW(read_command_line(Arguments{"-?"}), ProgramExit);
    EXPECT_EQ(reader.get(), (Point{640, 480}));
}

// An empty result means that the function returned, which keeps it apart from an exit with code 0.
std::optional<int> exit_code_of(const std::function<void()>& function) {
    try {
        function();
        return std::nullopt;
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
}

TEST(LostDisplay, EndsTheProgramAndLeavesNothingBehind) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Xlib ends the program with exit(1) when its server is gone, and this does the same. Since
    // exit leaves the locals undestroyed, the folder has to be removed by other means. The held
    // mutex keeps the input thread from getting on, and the alarm kills the child if the exit
    // hangs.
    const auto lose_it_while_showing_a_page = [] {
        const TemporaryFolder folder;
        const VideoAndInput open;
        alarm(20);
        input_mutex.lock();
        sleep_ms(60);
        std::exit(1);
    };
    EXPECT_EXIT(lose_it_while_showing_a_page(), testing::ExitedWithCode(1), "");
    // EXPECT_EXIT ran the code in a child process, so what it left on disk is checked from here.
    EXPECT_TRUE(std::filesystem::is_empty("temp"));
}

TEST(NoDisplay, IsAnErrorUnlessItWasAskedFor) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // With no such folder, SDL cannot find a Wayland server by its default name either.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    EXPECT_EQ(exit_code_of([] { read_command_line(Arguments{"-v"}); }), 0);

    testing::internal::CaptureStderr();
    EXPECT_EQ(exit_code_of(init_video_and_input), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Keldrave cannot open its window: [^\n]+\n"));

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const VideoAndInput open;
    show_test_card();
}

}  // namespace
}  // namespace keldrave::test
