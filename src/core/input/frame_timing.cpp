/*
 * Paces loops by a moving deadline instead of a fixed sleep, so that a small delay in one frame is
 * made up in the next.
 */
#include "core/input/frame_timing.h"

#include <utility>

#include "core/backend/clock.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/input/input_hooks.h"

namespace keldrave {

int speed_control = default_speed_control;

namespace {

double frame_deadline = 0;
bool frame_begun = false;

}  // namespace

void setwait(int ms) {
    const double now = clock_seconds();
    const double earliest = now + 0.01;
    const double latest = now + ms / 667.0;  // a frame and a half
    // With 55 ms and an old deadline of 1.000 s, a call at 1.004 s gives 1.055 s; a call at 1.060
    // s is late and gives 1.070 s.
    frame_deadline = clamp_real(frame_deadline + ms / 1000.0, earliest, latest);
    frame_begun = true;
}

void dowait() {
    idle_until(frame_deadline);
    if (!std::exchange(frame_begun, false)) debug_log("dowait called without setwait");
    quit_if_close_requested();
}

void forget_frame_deadline() {
    frame_deadline = 0;
    frame_begun = false;
}

}  // namespace keldrave
