#include "core/backend/enlarge.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace keldrave {
namespace {

// The zoom is a constant here so that the compiler can write a pixel's copies in one go. Each
// colour goes to all the rows that it covers at once, rather than one row being copied to the
// others afterwards, which would read the picture back.
template <int zoom, typename Convert>
void expand_by(PicturePixels page, std::uint32_t* out, Convert convert) {
    constexpr int width = screen_width * zoom;
    for (int y = 0; y < screen_height; ++y, out += zoom * width) {
        const std::uint8_t* const indices = &page[y * screen_width];
        for (int x = 0; x < screen_width; ++x) {
            const std::uint32_t color = convert(indices[x]);
            for (int row = 0; row < zoom; ++row) {
                std::fill_n(out + row * width + x * zoom, zoom, color);
            }
        }
    }
}

#if defined(__SSE2__)
// The same at zoom 2, for a picture that starts on a 16-byte boundary. The picture is far larger
// than the caches and is not read again here, so its pixels are streamed straight to memory
// instead of each line of it being fetched first; that takes most of the time of a frame off.
template <typename Convert>
void stream_by_2(PicturePixels page, std::uint32_t* out, Convert convert) {
    constexpr int width = screen_width * 2;
    for (int y = 0; y < screen_height; ++y, out += 2 * width) {
        const std::uint8_t* const indices = &page[y * screen_width];
        auto* const upper = reinterpret_cast<__m128i*>(out);
        auto* const lower = reinterpret_cast<__m128i*>(out + width);
        for (int x = 0; x < screen_width; x += 2) {
            const auto left = static_cast<int>(convert(indices[x]));
            const auto right = static_cast<int>(convert(indices[x + 1]));
            const __m128i pair = _mm_set_epi32(right, right, left, left);
            _mm_stream_si128(upper + x / 2, pair);
            _mm_stream_si128(lower + x / 2, pair);
        }
    }
    _mm_sfence();
}
#endif

template <typename Convert>
void expand(PicturePixels page, int zoom, std::span<std::uint32_t> picture, Convert convert) {
    switch (zoom) {
        case 1: expand_by<1>(page, picture.data(), convert); break;
        case 2:
#if defined(__SSE2__)
            if (reinterpret_cast<std::uintptr_t>(picture.data()) % sizeof(__m128i) == 0) {
                stream_by_2(page, picture.data(), convert);
                break;
            }
#endif
            expand_by<2>(page, picture.data(), convert);
            break;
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
