#include "core/backend/sdl/events.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "core/backend/clock.h"
#include "core/backend/input_latch.h"
#include "core/backend/sdl/display_socket.h"
#include "core/backend/sdl/key_map.h"
#include "core/backend/sdl/screen.h"
#include "core/backend/window.h"

namespace keldrave {
namespace {

InputLatch latch;
std::atomic<bool> pump_due = false;
std::atomic<bool> closing = false;

// On the clock: when the last wait on the display's socket ended on its deadline with nothing
// come. Only the main thread touches it.
double socket_quiet_at = -1;

// Done before main, so that there is no moment at which a signal could leave files behind. A signal
// that the program was started with ignored stays ignored.
const struct SignalsRequestClose {
    SignalsRequestClose() {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            if (std::signal(signal, [](int) { closing = true; }) == SIG_IGN) {
                std::signal(signal, SIG_IGN);
            }
        }
    }
} signals_request_close;

int button_bit(int sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return mouse_left;
        case SDL_BUTTON_RIGHT: return mouse_right;
        case SDL_BUTTON_MIDDLE: return mouse_middle;
        default: return 0;
    }
}

void handle_key(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    latch.key_changed(sdl::key_for(event.keysym.scancode), event.state == SDL_PRESSED);
}

void handle_motion(const SDL_MouseMotionEvent& event) {
    if (const auto position = sdl::canvas_position({event.x, event.y})) {
        latch.pointer_moved(*position);
    }
}

void handle_window(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        sdl::repaint_screen();
    }
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closing = true; break;
        case SDL_WINDOWEVENT: handle_window(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event.key); break;
        case SDL_MOUSEMOTION: handle_motion(event.motion); break;
        case SDL_MOUSEWHEEL: latch.wheel_turned(event.wheel.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            latch.buttons_changed(button_bit(event.button.button),
                                  event.button.state == SDL_PRESSED);
            break;
        default: break;
    }
}

}  // namespace

KeySet window_keys_down() {
    return latch.look_at_keys();
}

std::optional<MouseReading> window_read_mouse() {
    return latch.look_at_mouse();
}

// The event of the move comes later, and a script reads the new position straight away.
void window_move_pointer(Point position) {
    sdl::warp_pointer(position);
    latch.pointer_moved(position);
}

// A tick usually begins the moment that a wait which watched the display ends, and then the
// display has nothing to give yet. What comes in the moment between is handled by the next wait,
// at the end of this tick, which is as early as the input thread would let the game see a key.
void window_keys_polled() {
    constexpr double moment = 0.001;
    if (clock_seconds() - socket_quiet_at > moment) sdl::pump_events();
}

bool window_close_requested() {
    if (pump_due.load(std::memory_order_relaxed)) sdl::pump_events();
    return sdl::close_requested();
}

namespace sdl {

bool pump_events() {
    pump_due = false;
    if (!screen_is_open()) return false;
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true) handle(event);
    return any;
}

namespace {

// On X the wait is on the display's socket itself. SDL's own wait asks the display for events
// twice before it sleeps and once more inside, and sleeps whole milliseconds only, which left a
// short sleep and another round of questions at the end of each frame.
void wait_on_socket(int socket, double seconds) {
    // Handling an event can talk to the display (a repaint does), and so take in events that the
    // socket no longer shows; the display is asked again until it has none to give.
    while (pump_events()) {
    }
    if (wait_for_socket(socket, seconds)) {
        pump_events();
    } else {
        socket_quiet_at = clock_seconds();
    }
    // Whatever came during the wait woke it and has been handled, so the window has answered.
    pump_due = false;
}

}  // namespace

// The wait is on the display's connection, so that a key wakes it straight away and the process
// does not wake every few milliseconds only to find nothing; under video drivers other than X's it
// is SDL's own. SDL falls back to polling each millisecond while joysticks are open, and then
// short sleeps cost less.
void wait_for_events(double seconds) {
    constexpr double polling_slice = 0.005;
    const int whole_ms = static_cast<int>(seconds * 1000);
    const bool sleeps_in_slices = !screen_is_open() || SDL_NumJoysticks() > 0;
    if (const auto socket = display_socket(); socket && !sleeps_in_slices) {
        wait_on_socket(*socket, seconds);
        return;
    }
    if (sleeps_in_slices || whole_ms == 0) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(std::min(seconds, polling_slice)));
        pump_events();
        return;
    }
    pump_due = false;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, whole_ms) == 0) return;
    handle(event);
    // The rest of what the wait took in, without asking the display again.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
    }
}

void ask_for_pump() {
    pump_due = true;
}

bool close_requested() {
    return closing.load(std::memory_order_relaxed);
}

}  // namespace sdl
}  // namespace keldrave
