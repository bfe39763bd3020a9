// For the test programs that link the core alone.

#include "core/reset/core_reset.h"
#include "support/backend/executable.h"
#include "support/backend/mixer.h"
#include "support/backend/scripted_clock.h"
#include "support/backend/scripted_window.h"
#include "support/fresh_start.h"

namespace keldrave::test {

void start_as_new_process() {
    forget_core_process();
    reset_scripted_window();
    reset_scripted_mixer();
    reset_scripted_clock();
    place_executable("game");
}

}  // namespace keldrave::test
