// The plain window that shows the version and help texts.

#include <algorithm>

#include "core/backend/sdl/events.h"
#include "core/backend/sdl/video_driver.h"
#include "core/backend/window.h"

namespace keldrave {

void show_text_window(std::span<const std::uint8_t> pixels) {
    // Declared first so that it is destroyed last, after the window and the canvas that depend on
    // it.
    const sdl::Subsystem video(SDL_INIT_VIDEO);
    if (!sdl::driver_has_display()) return;
    const auto window = sdl::create_window(text_window_width, text_window_height);
    const auto canvas = sdl::create_canvas(text_window_width, text_window_height);
    if (!window || !canvas) return;
    SDL_SetWindowTitle(window.get(), "Keldrave");
    // Writes one canvas pixel for each byte, so `pixels` must not hold more than the window's
    // width times its height.
    std::ranges::transform(pixels, static_cast<std::uint32_t*>(canvas->pixels),
                           [](std::uint8_t ink) { return ink != 0 ? 0xffffffffU : 0xff000000U; });

    // A signal need not wake the wait for events, so the loop comes round ten times a second to
    // ask.
    constexpr int signal_check_ms = 100;
    while (!sdl::close_requested()) {
        // The surface is fetched anew on each pass, as a change of the window's size makes the old
        // one invalid.
        SDL_BlitSurface(canvas.get(), nullptr, SDL_GetWindowSurface(window.get()), nullptr);
        SDL_UpdateWindowSurface(window.get());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, signal_check_ms) == 0) continue;
        // Repeats are ignored, so a key still held down from starting the program does not close
        // the window at once.
        if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.repeat == 0)) return;
    }
}

}  // namespace keldrave
