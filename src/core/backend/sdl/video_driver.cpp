#include "core/backend/sdl/video_driver.h"

#include <string_view>

namespace keldrave::sdl {
namespace {

bool driver_is(std::string_view name) {
    const char* const driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && driver == name;
}

}  // namespace

bool driver_has_display() {
    return SDL_GetCurrentVideoDriver() != nullptr && !driver_is("offscreen") &&
           !driver_is("dummy") && !driver_is("evdev");
}

Owned<SDL_Window> create_window(int width, int height) {
    // Left to itself SDL puts OpenGL behind the surface, which without a GPU costs many times the
    // time and memory. Only drivers that have a frame buffer of their own can do without it.
    if (driver_is("x11") || !driver_has_display()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Keys are read by scancode; an input method would swallow some of them.
    SDL_StopTextInput();
    return Owned<SDL_Window>(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0));
}

Owned<SDL_Surface> create_canvas(int width, int height) {
    return Owned<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

}  // namespace keldrave::sdl
