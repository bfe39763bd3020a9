// The socket on which the window's display server talks to us, so that the frame wait can sleep on
// it.
#pragma once

#include <optional>

#include <SDL_video.h>

namespace keldrave::sdl {

// The socket of the window's X display; nothing under any other video driver.
std::optional<int> x11_socket(SDL_Window* window);

// Sleeps for at most `seconds`, or until the socket has something to be read; true in that case.
bool wait_for_socket(int socket, double seconds);

}  // namespace keldrave::sdl
