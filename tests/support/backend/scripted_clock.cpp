/*
 * Keeps a virtual time that moves forward only in wait_until, which sleeps, idling and a long run
 * of busy steps all go through. A wait first runs the input passes that fall due by its end, then
 * moves the time and lets due sounds finish. Last it hands control to on_pause, which may keep it
 * for as long as a test likes, or throw.
 */
#include "support/backend/scripted_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/backend/clock.h"
#include "core/backend/input_thread.h"
#include "support/backend/mixer.h"

namespace keldrave {
namespace {

// Times are in microseconds.
constexpr std::int64_t millisecond = 1000;
constexpr std::int64_t second = 1000 * millisecond;
constexpr std::int64_t pass_interval = input_pass_interval_ms * millisecond;

constexpr std::int64_t start_time = 1000 * second;

std::int64_t now = start_time;
std::int64_t next_pass = 0;
void (*input_pass)() = nullptr;

int busy_steps = 0;
int unattended_pauses = 0;

void wait_until(std::int64_t end, test::Pause pause) {
    for (; input_pass != nullptr && next_pass <= end; next_pass += pass_interval) input_pass();
    // An end that has already gone by leaves the time as it is, so the clock never runs backwards.
    now = std::max(now, end);
    test::finish_due_sounds();
    busy_steps = 0;

    constexpr int most_unattended_pauses = 200'000;
    if (test::on_pause) {
        // The handler may be replaced while it runs.
        const auto handler = test::on_pause;
        handler(pause);
    } else if (++unattended_pauses > most_unattended_pauses) {
        throw std::runtime_error("the program waits for input, but no Driver is running it");
    }
}

}  // namespace

double clock_seconds() {
    return static_cast<double>(now) / second;
}

void sleep_ms(int ms) {
    wait_until(now + ms * millisecond, test::Pause::within_tick);
}

void idle_until(double deadline) {
    // The extra microsecond puts the clock past the deadline whatever the rounding did: 1000.5
    // seconds becomes 1,000,500,001.
    wait_until(std::llround(deadline * second) + 1, test::Pause::between_ticks);
}

void start_input_thread(void (*pass)()) {
    input_pass = pass;
    next_pass = now;
}

void stop_input_thread() {
    input_pass = nullptr;
}

namespace test {

std::function<void(Pause)> on_pause;

void run_input_pass() {
    if (input_pass != nullptr) input_pass();
}

void note_busy_step() {
    constexpr int steps_per_second = 1'000'000;
    // The wait sets the count back to 0, so the next pause of this kind is a million steps away.
    if (++busy_steps == steps_per_second) wait_until(now + second, Pause::between_ticks);
}

void reset_scripted_clock() {
    now = start_time;
    next_pass = 0;
    input_pass = nullptr;
    busy_steps = 0;
    unattended_pauses = 0;
    on_pause = nullptr;
}

}  // namespace test
}  // namespace keldrave
