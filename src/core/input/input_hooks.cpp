#include "core/input/input_hooks.h"

#include <exception>

#include "core/backend/window.h"
#include "core/base/program_exit.h"

namespace keldrave {

InputHooks input_hooks;

namespace {

// Shutting down may wait for frames, and must not be started over by them.
bool quit_hook_running = false;

struct QuitHookRun {
    QuitHookRun() { quit_hook_running = true; }
    ~QuitHookRun() { quit_hook_running = false; }
};

}  // namespace

void quit_at_once() {
    if (input_hooks.quit && !quit_hook_running) {
        const QuitHookRun run;
        input_hooks.quit();
    }
    throw ProgramExit{};
}

void quit_if_close_requested() {
    if (window_close_requested() && !quit_hook_running && std::uncaught_exceptions() == 0) {
        quit_at_once();
    }
}

}  // namespace keldrave
