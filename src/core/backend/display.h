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
    int zoom = 2;   // 1, 2 or 3
    int depth = 8;  // 8, 24 or 32
    bool border = false;
    bool smooth = false;
    bool windowed = true;

    bool paletted() const { return depth == 8; }

    // The window's rows above the picture.
    int letterbox() const { return border ? 10 * zoom : 0; }

    int window_width() const { return screen_width * zoom; }

    int window_height() const {
        if (zoom == 1 && !paletted()) return 240;
        return screen_height * zoom + 2 * letterbox();
    }
};

}  // namespace keldrave
