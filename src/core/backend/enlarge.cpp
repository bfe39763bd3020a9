#include "core/backend/enlarge.h"

#include <algorithm>

namespace keldrave {
namespace {

// The zoom is a constant here so that the compiler can write a pixel's copies in one go.
template <int zoom, typename Convert>
void expand_by(PicturePixels page, std::uint32_t* out, Convert convert) {
    constexpr int width = screen_width * zoom;
    for (int y = 0; y < screen_height; ++y) {
        const std::uint32_t* const row = out;
        for (const std::uint8_t index : page.subspan(y * screen_width, screen_width)) {
            out = std::fill_n(out, zoom, convert(index));
        }
        for (int copy = 1; copy < zoom; ++copy) out = std::copy_n(row, width, out);
    }
}

template <typename Convert>
void expand(PicturePixels page, int zoom, std::span<std::uint32_t> picture, Convert convert) {
    switch (zoom) {
        case 1: expand_by<1>(page, picture.data(), convert); break;
        case 2: expand_by<2>(page, picture.data(), convert); break;
        default: expand_by<3>(page, picture.data(), convert); break;
    }
}

// A pixel takes the value of a diagonal whose two ends agree. It works in place, so at zoom 3 each
// row sees what was done to the one above it.
void smooth(std::span<std::uint32_t> picture, int zoom) {
    const int width = screen_width * zoom;
    const int row_step = zoom == 2 ? 2 : 1;
    for (int y = 1; y < screen_height * zoom - 1; y += row_step) {
        std::uint32_t* const row = &picture[y * width];
        const std::uint32_t* const above = row - width;
        const std::uint32_t* const below = row + width;
        for (int x = 1; x < width - 1; ++x) {
            if (above[x + 1] == below[x - 1]) {
                row[x] = above[x + 1];
            } else if (above[x - 1] == below[x + 1]) {
                row[x] = above[x - 1];
            }
        }
    }
}

}  // namespace

void enlarge_page(PicturePixels page, const ColorTable& colors, const DisplayMode& mode,
                  std::span<std::uint32_t> window) {
    const int width = mode.window_width();
    const auto picture =
        window.subspan(mode.letterbox() * width, screen_height * mode.gfx_zoom * width);
    const auto color_of = [&](std::uint32_t index) { return colors[index]; };
    const bool smoothed = mode.gfx_smooth && mode.gfx_zoom > 1;

    if (smoothed && mode.paletted()) {
        // Two indices stay different here even when they have the same colour.
        expand(page, mode.gfx_zoom, picture, [](std::uint32_t index) { return index; });
        smooth(picture, mode.gfx_zoom);
        std::ranges::transform(picture, picture.begin(), color_of);
    } else {
        expand(page, mode.gfx_zoom, picture, color_of);
        if (smoothed) smooth(picture, mode.gfx_zoom);
    }
}

}  // namespace keldrave
