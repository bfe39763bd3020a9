#include "core/backend/sdl/screen.h"

#include <cstring>
#include <string>

#include <fmt/core.h>

#include "core/backend/enlarge.h"
#include "core/backend/sdl/display_socket.h"
#include "core/backend/sdl/video_driver.h"
#include "core/backend/system.h"
#include "core/backend/window.h"
#include "core/base/numbers.h"
#include "core/base/program_exit.h"

namespace keldrave {
namespace {

struct Screen {
    DisplayMode mode;
    sdl::Subsystem video{SDL_INIT_VIDEO};
    sdl::Owned<SDL_Window> window;
    sdl::Owned<SDL_Surface> canvas;
    std::optional<int> display_socket;

    // Kept so that the window can be repainted, and a paletted screen recoloured as its hardware
    // would do by itself.
    std::array<std::uint8_t, screen_width * screen_height> page{};
    ColorTable shown_colors{};
    ColorTable colors{};

    // The surface that holds `page` in `drawn_colors`, so that the next page only needs what
    // changed drawn on it; null when a page must be drawn whole. SDL keeps a window's surface,
    // and its pixels, until the window changes its size, and then tells us with an event that
    // repaints. Its pixels are compared too, in case a new surface is given the old one's place.
    const SDL_Surface* drawn_on = nullptr;
    const void* drawn_pixels = nullptr;
    ColorTable drawn_colors{};
};

std::unique_ptr<Screen> screen;

[[noreturn]] void fail_to_open(std::string_view reason) {
    fmt::print(stderr, "Keldrave cannot open its window: {}\n", reason);
    throw ProgramExit{1};
}

Point window_size() {
    Point size;
    SDL_GetWindowSize(screen->window.get(), &size.x, &size.y);
    return size;
}

// The largest centred place in which every game pixel is a square of whole pixels.
SDL_Rect canvas_place() {
    const Point size = window_size();
    const int rows = screen->mode.window_height() / screen->mode.gfx_zoom;
    const int scale = larger(smaller(size.x / screen_width, size.y / rows), 1);
    const int width = screen_width * scale;
    const int height = rows * scale;
    return {(size.x - width) / 2, (size.y - height) / 2, width, height};
}

bool is_like_canvas(const SDL_Surface& surface) {
    const SDL_Surface& canvas = *screen->canvas;
    return surface.w == canvas.w && surface.h == canvas.h && surface.pitch == canvas.pitch &&
           surface.format->format == canvas.format->format;
}

// From one frame to the next only a part of the page changes, and leaving the rest of a megabyte
// of pixels unwritten is most of the cost of showing it.
void draw_page_on(const SDL_Surface& surface, PicturePixels page) {
    const std::span pixels(static_cast<std::uint32_t*>(surface.pixels), surface.w * surface.h);
    if (screen->drawn_on == &surface && screen->drawn_pixels == surface.pixels &&
        screen->drawn_colors == screen->shown_colors) {
        enlarge_changes(screen->page, page, screen->shown_colors, screen->mode, pixels);
    } else {
        enlarge_page(page, screen->shown_colors, screen->mode, pixels);
    }
    screen->drawn_on = &surface;
    screen->drawn_pixels = surface.pixels;
    screen->drawn_colors = screen->shown_colors;
}

// Shows `page` and keeps it. In windowed play the canvas can usually be skipped, which saves
// copying a megabyte a frame.
void present(PicturePixels page, bool clear_margins) {
    SDL_Surface* const surface = SDL_GetWindowSurface(screen->window.get());
    if (surface == nullptr || clear_margins) screen->drawn_on = nullptr;
    if (surface != nullptr) {
        if (clear_margins) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        if (is_like_canvas(*surface)) {
            draw_page_on(*surface, page);
        } else {
            draw_page_on(*screen->canvas, page);
            SDL_Rect place = canvas_place();
            SDL_BlitScaled(screen->canvas.get(), nullptr, surface, &place);
        }
        SDL_UpdateWindowSurface(screen->window.get());
    }
    if (page.data() != screen->page.data())
        std::memcpy(screen->page.data(), page.data(), page.size());
}

void present_in_latest_colors(PicturePixels page) {
    screen->shown_colors = screen->colors;
    present(page, /*clear_margins=*/false);
}

}  // namespace

void window_open(const DisplayMode& mode) {
    auto opened = std::make_unique<Screen>();
    if (!opened->video.running()) fail_to_open(SDL_GetError());
    if (!sdl::driver_has_display() && !environment_variable("SDL_VIDEODRIVER")) {
        fail_to_open("there is no display");
    }
    opened->mode = mode;
    opened->window = sdl::create_window(mode.window_width(), mode.window_height());
    opened->canvas = sdl::create_canvas(mode.window_width(), mode.window_height());
    if (!opened->window || !opened->canvas) fail_to_open(SDL_GetError());
    opened->display_socket = sdl::x11_socket(opened->window.get());
    screen = std::move(opened);
    window_set_windowed(mode.gfx_windowed);
}

void window_set_windowed(bool windowed) {
    SDL_SetWindowFullscreen(screen->window.get(), windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    sdl::repaint_screen();
}

void window_set_title(std::string_view title) {
    if (screen) SDL_SetWindowTitle(screen->window.get(), std::string(title).c_str());
}

void window_set_colors(const ColorTable& colors) {
    if (!screen || colors == screen->colors) return;
    screen->colors = colors;
    if (screen->mode.paletted()) present_in_latest_colors(screen->page);
}

void window_show(PicturePixels page) {
    if (screen) present_in_latest_colors(page);
}

void window_hide_pointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

namespace sdl {

bool screen_is_open() {
    return screen != nullptr;
}

std::optional<int> display_socket() {
    return screen ? screen->display_socket : std::nullopt;
}

void repaint_screen() {
    present(screen->page, /*clear_margins=*/true);
}

std::optional<Point> canvas_position(Point in_window) {
    const Point size = window_size();
    if (!in_range(in_window.x, 0, size.x - 1) || !in_range(in_window.y, 0, size.y - 1)) {
        return std::nullopt;
    }
    const SDL_Rect place = canvas_place();
    return Point{(in_window.x - place.x) * screen->canvas->w / place.w,
                 (in_window.y - place.y) * screen->canvas->h / place.h};
}

void warp_pointer(Point on_canvas) {
    if (!screen) return;
    const SDL_Rect place = canvas_place();
    SDL_WarpMouseInWindow(screen->window.get(), place.x + on_canvas.x * place.w / screen->canvas->w,
                          place.y + on_canvas.y * place.h / screen->canvas->h);
}

}  // namespace sdl
}  // namespace keldrave
