#include "core/backend/sdl/display_socket.h"

#include <cmath>
#include <cstdint>

#include <SDL_syswm.h>
#include <poll.h>

namespace keldrave::sdl {

std::optional<int> x11_socket([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    return std::nullopt;
}

// Rounded up, so that the wait does not end a moment before the time that the caller waits for.
bool wait_for_socket(int socket, double seconds) {
    constexpr std::int64_t nanoseconds_a_second = 1'000'000'000;
    const auto nanoseconds = static_cast<std::int64_t>(std::ceil(seconds * 1e9));
    const timespec timeout{.tv_sec = nanoseconds / nanoseconds_a_second,
                           .tv_nsec = nanoseconds % nanoseconds_a_second};
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return ppoll(&watched, 1, &timeout, nullptr) > 0;
}

}  // namespace keldrave::sdl
