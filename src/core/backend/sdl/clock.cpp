#include "core/backend/clock.h"

#include <chrono>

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
    sdl::pump_events();
    for (double left = 0; (left = deadline - clock_seconds()) >= 0;) sdl::wait_for_events(left);
}

}  // namespace keldrave
