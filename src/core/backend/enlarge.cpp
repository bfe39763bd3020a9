#include "core/backend/enlarge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace keldrave {
namespace {

// A row of the page is compared with the one shown, and written, in pieces of this many pixels.
// At zoom 2 each of its rows in the window is one whole cache line.
constexpr int piece = 8;

const auto every_piece = [](int /*at*/) { return true; };

// The zoom is a constant here so that the compiler can write a pixel's copies in one go. Each
// colour goes to all the rows that it covers at once, rather than one row being copied to the
// others afterwards, which would read the picture back. `chosen(at)` tells whether the piece that
// begins at page index `at` is written.
template <int zoom, typename Convert, typename Chosen>
void expand_by(PicturePixels page, std::uint32_t* out, Convert convert, Chosen chosen) {
    constexpr int width = screen_width * zoom;
    for (int y = 0; y < screen_height; ++y, out += zoom * width) {
        for (int left = 0; left < screen_width; left += piece) {
            const int at = y * screen_width + left;
            if (!chosen(at)) continue;
            for (int x = left; x < left + piece; ++x) {
                const std::uint32_t color = convert(page[y * screen_width + x]);
                for (int row = 0; row < zoom; ++row) {
                    std::fill_n(out + row * width + x * zoom, zoom, color);
                }
            }
        }
    }
}

#if defined(__SSE2__)
// The same at zoom 2, for a picture that starts on a 16-byte boundary. The picture is far larger
// than the caches and is not read again here, so its pixels are streamed straight to memory
// instead of each line of it being fetched first; that takes most of the time of a frame off.
template <typename Convert, typename Chosen>
void stream_by_2(PicturePixels page, std::uint32_t* out, Convert convert, Chosen chosen) {
    constexpr int width = screen_width * 2;
    for (int y = 0; y < screen_height; ++y, out += 2 * width) {
        const std::uint8_t* const indices = &page[y * screen_width];
        auto* const upper = reinterpret_cast<__m128i*>(out);
        auto* const lower = reinterpret_cast<__m128i*>(out + width);
        for (int left = 0; left < screen_width; left += piece) {
            if (!chosen(y * screen_width + left)) continue;
            for (int x = left; x < left + piece; x += 2) {
                const auto left_color = static_cast<int>(convert(indices[x]));
                const auto right_color = static_cast<int>(convert(indices[x + 1]));
                const __m128i pair =
                    _mm_set_epi32(right_color, right_color, left_color, left_color);
                _mm_stream_si128(upper + x / 2, pair);
                _mm_stream_si128(lower + x / 2, pair);
            }
        }
    }
    _mm_sfence();
}
#endif

template <typename Convert, typename Chosen>
void expand(PicturePixels page, int zoom, std::span<std::uint32_t> picture, Convert convert,
            Chosen chosen) {
    switch (zoom) {
        case 1: expand_by<1>(page, picture.data(), convert, chosen); break;
        case 2:
#if defined(__SSE2__)
            if (reinterpret_cast<std::uintptr_t>(picture.data()) % sizeof(__m128i) == 0) {
                stream_by_2(page, picture.data(), convert, chosen);
                break;
            }
#endif
            expand_by<2>(page, picture.data(), convert, chosen);
            break;
        default: expand_by<3>(page, picture.data(), convert, chosen); break;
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

std::span<std::uint32_t> picture_rows(std::span<std::uint32_t> window, const DisplayMode& mode) {
    const int width = mode.window_width();
    return window.subspan(mode.letterbox() * width, screen_height * mode.gfx_zoom * width);
}

bool is_smoothed(const DisplayMode& mode) {
    return mode.gfx_smooth && mode.gfx_zoom > 1;
}

}  // namespace

void enlarge_page(PicturePixels page, const ColorTable& colors, const DisplayMode& mode,
                  std::span<std::uint32_t> window) {
    const auto picture = picture_rows(window, mode);
    const auto color_of = [&](std::uint32_t index) { return colors[index]; };

    if (is_smoothed(mode) && mode.paletted()) {
        // Two indices stay different here even when they have the same colour.
        expand(
            page, mode.gfx_zoom, picture, [](std::uint32_t index) { return index; }, every_piece);
        smooth(picture, mode.gfx_zoom);
        std::ranges::transform(picture, picture.begin(), color_of);
    } else {
        expand(page, mode.gfx_zoom, picture, color_of, every_piece);
        if (is_smoothed(mode)) smooth(picture, mode.gfx_zoom);
    }
}

void enlarge_changes(PicturePixels shown, PicturePixels page, const ColorTable& colors,
                     const DisplayMode& mode, std::span<std::uint32_t> window) {
    if (is_smoothed(mode)) {
        enlarge_page(page, colors, mode, window);
        return;
    }
    const auto changed = [&](int at) { return std::memcmp(&shown[at], &page[at], piece) != 0; };
    expand(
        page, mode.gfx_zoom, picture_rows(window, mode),
        [&](std::uint32_t index) { return colors[index]; }, changed);
}

}  // namespace keldrave
