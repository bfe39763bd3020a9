// Plays the part of the player: runs a blocking function (a screen, a battle, the whole program)
// and presses its keys, so that a test reads from top to bottom.
//
//     Driver player([&] { item_menu(); });
//     player.tap(Key::down);
//     EXPECT_TRUE(player.shows("Potion"));
//     player.tap(Key::escape);
//     EXPECT_TRUE(player.finished());
//
// The function runs only inside the driver's calls, and otherwise stands still between two ticks
// (in dowait or in a key wait), so the test may read and change any state. Time is virtual.
//
// The driver opens video and input, which clears the pages. A test that prepares pages first
// declares a VideoAndInput before it does so. Where the test has not set them, the driver also
// installs the built-in font and gives each interface colour its own number.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/backend/raw_input.h"
#include "core/input/video_and_input.h"
#include "support/shown_frame.h"

namespace keldrave::test {

class Driver {
public:
    enum class Preparation { video_and_text, none };

    // Runs the function up to the end of its first tick. An exception that leaves it, other than
    // ProgramExit, is thrown again from the call that was running it.
    explicit Driver(std::function<void()> function,
                    Preparation preparation = Preparation::video_and_text);

    // Unwinds the function if it is still running.
    ~Driver();

    // Runs one tick that sees the key as a new press; the next sees it up. Whatever the tick sets
    // off (a fade, the first frame of another screen) runs too.
    void tap(Key key, int times = 1);

    // One tap after the other.
    void tap(std::initializer_list<Key> keys);

    // One tap of all the keys at once, such as {Key::ctrl, Key::f1}.
    void tap_together(std::initializer_list<Key> keys);

    // Taps the keys that spell the text, with Shift where it is needed.
    void type(std::string_view text);

    // These take no time: the next tick sees the change.
    void hold(Key key);
    void release(Key key);

    // Holds the key for so many ticks.
    void hold_for(Key key, int frames);

    // In game pixels. Only the click takes time: one tick.
    void move_mouse(Point position);
    void hold_mouse(int button = mouse_left);
    void release_mouse(int button = mouse_left);
    void click(int button = mouse_left);

    // Plugs the joystick in, or moves it. Takes no time.
    void set_joystick(RawJoystick state, int id = 0);
    void unplug_joystick(int id = 0);

    // Presses the window's close button and runs one tick.
    void close_window();

    // The waits end early when the function does.
    void wait_frames(int frames);

    // Can stop in the middle of a fade.
    void wait_ms(int ms);

    // Runs until the condition holds between two ticks. When it does not within the time, or the
    // function ends without it, the test fails and the result is false.
    bool wait_until(const std::function<bool()>& condition, double max_seconds = 120);
    bool wait_for_text(std::string_view text, double max_seconds = 120);
    bool wait_until_finished(double max_seconds = 120);

    // Taps the key in every other tick until the condition holds; fails like wait_until.
    bool tap_until(Key key, const std::function<bool()>& condition, double max_seconds = 120);

    // Whether the function has returned or thrown.
    bool finished() const;

    // The code of the ProgramExit that ended it, if one did.
    std::optional<int> exit_code() const;

    // The frame on the screen; shown_frame.h has more.
    int pixel(int x, int y) const { return shown_pixel(x, y); }
    bool shows(std::string_view text) const { return find_shown_text(text).has_value(); }
    void save_picture(std::string_view name, int zoom = 3) const { save_shown_picture(name, zoom); }

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace keldrave::test
