/*
 * Runs the test's function as a coroutine that advances only inside State::resume. Each wait of
 * the function calls on_pause, where the current stop rule decides whether control goes back to
 * the test or the function runs on. Ticks are told apart by their between_ticks pauses, and taps,
 * waits and conditions are built on run_ticks or run. Key and button changes go into the scripted
 * window and get an input pass at once, without time passing.
 */
#include "support/driver.h"

#include <exception>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/backend/clock.h"
#include "core/backend/gfx.h"
#include "core/base/program_exit.h"
#include "core/input/text_entry.h"
#include "core/video/font.h"
#include "core/video/ui_colors.h"
#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"
#include "support/lock_step.h"

namespace keldrave::test {
namespace {

// Thrown through a function that is still running when its driver goes away.
struct Unwind {};

// No tick takes this long; a function that does not reach the end of one is stuck.
constexpr double longest_tick_seconds = 600;

// What start-up would have done, as far as the test has not done it already.
void prepare_for_text() {
    build_key_char_map();
    // A table that still equals its default counts as not set; one that the test has filled stays.
    if (font_data == Font{}) load_default_font(font_data);
    if (ui_colors == UIColors{}) std::iota(ui_colors.begin(), ui_colors.end(), 0);
}

struct Keystroke {
    Key key = Key::none;
    bool shift = false;
};

Keystroke keystroke_for(char character) {
    // A character's place in its row is its scancode.
    constexpr std::string_view plain =
        "\n\n1234567890-=\b\tqwertyuiop[]\n\nasdfghjkl;'`\n\\zxcvbnm,./\n\n\n ";
    constexpr std::string_view shifted =
        "\n\n!@#$%^&*()_+\n\nQWERTYUIOP{}\n\nASDFGHJKL:\"~\n|ZXCVBNM<>?";
    // 'A' is not in the plain row, so it needs Shift; its place in the shifted row is 30, the same
    // as that of 'a' in the plain one.
    const bool shift = plain.find(character) == std::string_view::npos;
    const std::size_t scancode = (shift ? shifted : plain).find(character);
    // In the rows a newline only fills the place of a key that types nothing here, so finding one
    // means no match.
    if (character == '\n' || scancode == std::string_view::npos) {
        ADD_FAILURE() << "no key types character " << int{character};
        return {};
    }
    return {static_cast<Key>(scancode), shift};
}

void change_keys(const std::vector<Key>& keys, bool down) {
    for (const Key key : keys) scripted_window.input.key_changed(key, down);
    run_input_pass();
}

void change_buttons(int buttons, bool down) {
    scripted_window.input.buttons_changed(buttons, down);
    run_input_pass();
}

}  // namespace

struct Driver::State {
    explicit State(std::function<void()> function)
        : coroutine([this, function = std::move(function)] { run_guarded(function); }) {}

    ~State() {
        unwinding = true;
        // The function goes on from where it stands. If it was stopped in the middle of a tick, it
        // runs to the next pause from which Unwind can be thrown.
        resume([](Pause) { return false; });
    }

    void run_guarded(const std::function<void()>& function) {
        try {
            function();
        } catch (const ProgramExit& exit) {
            exit_code = exit.code;
        } catch (const Unwind&) {
            return;
        } catch (...) {
            // Kept here until run throws it again on the test's side.
            failure = std::current_exception();
        }
    }

    // The stop rule is tested on the function's thread, so long waits cost no switching.
    void resume(const std::function<bool(Pause)>& should_stop) {
        // The rule lives only as long as this call. After a yield the handler must not touch it,
        // because by then a later resume has brought its own.
        on_pause = [this, &should_stop](Pause pause) {
            if (should_stop(pause)) coroutine.yield();
            // Sleeps and unwinding can be inside a destructor, which nothing may be thrown from.
            const bool can_throw = pause == Pause::between_ticks && std::uncaught_exceptions() == 0;
            // Read after the yield, since ~State sets it while the function is standing there.
            if (unwinding && can_throw) throw Unwind{};
        };
        coroutine.resume();
        on_pause = nullptr;
    }

    void run(const std::function<bool(Pause)>& should_stop) {
        resume(should_stop);
        // Emptied as it is thrown, so that a later call does not report the same failure again.
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    // Runs until `done` says so at the end of a tick.
    void run_ticks(const std::function<bool()>& done) {
        double tick_start = clock_seconds();
        run([&](Pause pause) {
            if (pause == Pause::between_ticks) {
                tick_start = clock_seconds();
                return done();
            }
            const bool stuck = clock_seconds() > tick_start + longest_tick_seconds;
            // This leaves through the function itself, is caught in run_guarded and reaches the
            // test from run.
            if (stuck) throw std::runtime_error("the function sleeps without ever ending a tick");
            return false;
        });
    }

    void tap(const std::vector<Key>& keys) {
        if (coroutine.finished()) {
            ADD_FAILURE() << "a key is tapped after the function has ended";
            return;
        }
        change_keys(keys, true);
        // The keys go up right after one poll has seen them down, so a tick that polls again does
        // not find them held.
        scripted_window.after_next_poll = [keys] { change_keys(keys, false); };
        const double limit = clock_seconds() + longest_tick_seconds;
        // A tick without a poll does not end the tap: the keys stay down over further ticks until
        // one polls or the limit passes.
        run_ticks([&] { return !scripted_window.after_next_poll || clock_seconds() > limit; });
        // No poll came, or the function ended first. The keys must still go up, and the hook must
        // not fire in a later poll.
        if (std::exchange(scripted_window.after_next_poll, nullptr)) change_keys(keys, false);
    }

    std::optional<VideoAndInput> video_and_input;
    std::optional<int> exit_code;
    std::exception_ptr failure;
    bool unwinding = false;
    // Declared last, so it is built after the fields that its function writes to and destroyed
    // before them. Video and input also stay open until it is gone.
    LockStep coroutine;
};

Driver::Driver(std::function<void()> function, Preparation preparation)
    : state_(std::make_unique<State>(std::move(function))) {
    if (preparation == Preparation::video_and_text) {
        if (!video_and_input_open()) state_->video_and_input.emplace();
        prepare_for_text();
    }
    wait_frames(1);
}

Driver::~Driver() {
    state_.reset();
    // Left set, it would ask the next driver's function to close as well.
    scripted_window.close_requested = false;
}

void Driver::tap(Key key, int times) {
    for (int i = 0; i < times; ++i) state_->tap({key});
}

void Driver::tap(std::initializer_list<Key> keys) {
    for (const Key key : keys) tap(key);
}

void Driver::tap_together(std::initializer_list<Key> keys) {
    state_->tap(keys);
}

void Driver::type(std::string_view text) {
    for (const char character : text) {
        const auto [key, shift] = keystroke_for(character);
        tap_together({key, shift ? Key::left_shift : Key::none});
    }
}

void Driver::hold(Key key) {
    change_keys({key}, true);
}

void Driver::release(Key key) {
    change_keys({key}, false);
}

void Driver::hold_for(Key key, int frames) {
    hold(key);
    wait_frames(frames);
    release(key);
}

void Driver::move_mouse(Point position) {
    gfx_set_mouse(position);
}

void Driver::hold_mouse(int button) {
    change_buttons(button, true);
}

void Driver::release_mouse(int button) {
    change_buttons(button, false);
}

void Driver::click(int button) {
    hold_mouse(button);
    release_mouse(button);
    wait_frames(1);
}

void Driver::set_joystick(RawJoystick state, int id) {
    scripted_window.joysticks.at(id) = state;
}

void Driver::unplug_joystick(int id) {
    scripted_window.joysticks.at(id).reset();
}

void Driver::close_window() {
    scripted_window.close_requested = true;
    wait_frames(1);
}

void Driver::wait_frames(int frames) {
    // A count of 0 or less must not start the run, as it would be lowered past 0 and never equal
    // it.
    if (frames > 0) state_->run_ticks([&] { return --frames == 0; });
}

void Driver::wait_ms(int ms) {
    const double end = clock_seconds() + ms / 1000.0;
    // Pauses within a tick count too, so the function may be left standing in mid tick.
    state_->run([&](Pause) { return clock_seconds() >= end; });
}

bool Driver::wait_until(const std::function<bool()>& condition, double max_seconds) {
    const double limit = clock_seconds() + max_seconds;
    bool holds = condition();
    if (!holds) state_->run_ticks([&] { return (holds = condition()) || clock_seconds() > limit; });
    // The function can bring the condition about and end without another pause, so it is tested
    // once more.
    if (holds || (finished() && condition())) return true;
    ADD_FAILURE() << (finished() ? "the function ended" : "the time ran out")
                  << " before the condition held; on the screen:\n"
                  << all_shown_text();
    return false;
}

bool Driver::wait_for_text(std::string_view text, double max_seconds) {
    SCOPED_TRACE("waiting for \"" + std::string(text) + '"');
    return wait_until([&] { return shows(text); }, max_seconds);
}

bool Driver::wait_until_finished(double max_seconds) {
    return wait_until([&] { return finished(); }, max_seconds);
}

bool Driver::tap_until(Key key, const std::function<bool()>& condition, double max_seconds) {
    const double limit = clock_seconds() + max_seconds;
    for (bool tapping = true; !condition(); tapping = !tapping) {
        // With no time left, wait_until either finds the condition true or reports the failure
        // with the screen's text.
        if (finished() || clock_seconds() > limit) return wait_until(condition, 0);
        // The tick between two taps runs with no new press, which gives the condition time to come
        // true before the key goes down again.
        if (tapping) {
            tap(key);
        } else {
            wait_frames(1);
        }
    }
    return true;
}

bool Driver::finished() const {
    return state_->coroutine.finished();
}

std::optional<int> Driver::exit_code() const {
    return state_->exit_code;
}

}  // namespace keldrave::test
