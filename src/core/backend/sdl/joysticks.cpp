// Joysticks are opened when they are first read, and may be plugged in and out at any time.

#include <array>

#include "core/backend/sdl/video_driver.h"
#include "core/backend/window.h"
#include "core/base/numbers.h"

namespace keldrave {
namespace {

struct Joysticks {
    sdl::Subsystem subsystem{SDL_INIT_JOYSTICK};
    std::array<sdl::Owned<SDL_Joystick>, 4> opened;
};

// The numbers close up when a joystick is unplugged, so the one opened earlier may be another now.
SDL_Joystick* find_joystick(int id) {
    static Joysticks joysticks;
    if (!is_index(id, joysticks.opened) || id >= SDL_NumJoysticks()) return nullptr;
    sdl::Owned<SDL_Joystick>& joystick = joysticks.opened[id];
    if (!joystick ||
        SDL_JoystickInstanceID(joystick.get()) != SDL_JoystickGetDeviceInstanceID(id)) {
        joystick.reset(SDL_JoystickOpen(id));
        SDL_JoystickUpdate();
    }
    return joystick.get();
}

double read_axis(SDL_Joystick* joystick, int axis) {
    const int position = SDL_JoystickGetAxis(joystick, axis);
    return clamp_real(static_cast<double>(position) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
}

}  // namespace

std::optional<RawJoystick> window_read_joystick(int id) {
    SDL_Joystick* const joystick = find_joystick(id);
    if (joystick == nullptr) return std::nullopt;

    RawJoystick state{.x = read_axis(joystick, 0), .y = read_axis(joystick, 1)};
    const int buttons = smaller(SDL_JoystickNumButtons(joystick), 32);
    for (int button = 0; button < buttons; ++button) {
        if (SDL_JoystickGetButton(joystick, button) != 0) state.buttons |= 1U << button;
    }
    return state;
}

}  // namespace keldrave
