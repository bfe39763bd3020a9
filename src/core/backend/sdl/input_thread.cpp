#include "core/backend/input_thread.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/backend/sdl/events.h"

namespace keldrave {
namespace {

std::jthread input_thread;

// When the display goes away, its library calls exit() in the middle of whatever was going on. The
// destructors would then use the window again, or wait for a thread that waits for the lock.
void skip_destructors_if_running() {
    if (input_thread.joinable()) std::quick_exit(EXIT_FAILURE);
}

}  // namespace

void start_input_thread(void (*pass)()) {
    [[maybe_unused]] static const int once = std::atexit(skip_destructors_if_running);
    input_thread = std::jthread([pass](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pass();
            sdl::ask_for_pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(input_pass_interval_ms));
        }
    });
}

void stop_input_thread() {
    if (!input_thread.joinable()) return;
    input_thread.request_stop();
    input_thread.join();
}

}  // namespace keldrave
