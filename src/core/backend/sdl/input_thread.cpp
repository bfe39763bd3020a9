#include "core/backend/input_thread.h"

#include <chrono>
#include <thread>

#include "core/backend/sdl/events.h"

namespace keldrave {
namespace {

std::jthread input_thread;

}  // namespace

void start_input_thread(void (*pass)()) {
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
