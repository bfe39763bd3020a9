// The core's share of starting a case afresh, which every reach of the reset begins with.
#pragma once

#include "core/reset/core_reset.h"
#include "support/backend/executable.h"
#include "support/backend/mixer.h"
#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"

namespace keldrave::test {

// The program's own once-a-process state and the scripted back-end forget each other together.
inline void start_core_as_new_process() {
    forget_core_process();
    reset_scripted_window();
    reset_scripted_mixer();
    reset_scripted_clock();
    place_executable("game");
}

}  // namespace keldrave::test
