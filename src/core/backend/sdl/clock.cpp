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

// Each wait handles the events that came, so only a deadline that has passed already needs a pump
// of its own.
void idle_until(double deadline) {
    double left = deadline - clock_seconds();
    if (left < 0) sdl::pump_events();
    for (; left >= 0; left = deadline - clock_seconds()) sdl::wait_for_events(left);
}

}  // namespace keldrave
