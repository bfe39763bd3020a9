#include "core/backend/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/backend/sdl/events.h"

namespace keldrave {

double clock_seconds() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

void sleep_ms(int ms) {
    idle_until(clock_seconds() + ms / 1000.0);
}

void idle_until(double deadline) {
    constexpr double max_slice = 0.005;
    while (true) {
        sdl::pump_events();
        const double left = deadline - clock_seconds();
        if (left < 0) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(left, max_slice)));
    }
}

}  // namespace keldrave
