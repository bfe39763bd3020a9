// The display options, and the size of window that follows from them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace keldrave {

// The game's picture: one palette index for each pixel, row by row.
constexpr int screen_width = 320;
constexpr int screen_height = 200;
using PicturePixels = std::span<const std::uint8_t, screen_width * screen_height>;

// 0xFFRRGGBB for each palette index.
using ColorTable = std::array<std::uint32_t, 256>;

struct DisplayMode {
    int gfx_zoom = 2;   // 1, 2 or 3
    int gfx_depth = 8;  // 8, 24 or 32
    bool gfx_border = false;
    bool gfx_smooth = false;
    bool gfx_windowed = true;

    bool paletted() const { return gfx_depth == 8; }

    // The window's rows above the picture.
    int letterbox() const { return gfx_border ? 10 * gfx_zoom : 0; }

    int window_width() const { return screen_width * gfx_zoom; }

    int window_height() const {
        if (gfx_zoom == 1 && !paletted()) return 240;
        return screen_height * gfx_zoom + 2 * letterbox();
    }
};

}  // namespace keldrave
