#include "core/video/blit.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/video/pixel_runs.h"

namespace keldrave {
namespace {

// The visible part of a picture, and its place on the page.
struct Block {
    const std::uint8_t* source = nullptr;
    std::ptrdiff_t source_pitch = 0;
    std::uint8_t* dest = nullptr;
    int width = 0;
    int height = 0;

    const std::uint8_t* source_row(int row) const { return source + row * source_pitch; }
    std::uint8_t* dest_row(int row) const { return dest + pixel_index(0, row); }
};

Block visible_block(const Picture& picture, int x, int y, VideoPage& page) {
    const PixelArea area = clipped_area(x, y, picture.width, picture.height);
    if (area.empty()) return {};
    const std::ptrdiff_t pitch = picture.width;
    return {&picture.pixels[(area.top - y) * pitch + (area.left - x)], pitch,
            &page[pixel_index(area.left, area.top)], area.width(), area.height()};
}

// Tiles and walkers, which make up a map frame, are 20 pixels wide. Telling the compiler so leaves
// no loop within their rows.
template <typename DrawRow>
void for_each_row(const Block& block, DrawRow draw_row) {
    constexpr int usual_width = 20;
    if (block.width == usual_width) {
        for (int row = 0; row < block.height; ++row) draw_row(row, usual_width);
    } else {
        for (int row = 0; row < block.height; ++row) draw_row(row, block.width);
    }
}

#if defined(__x86_64__)
// One instruction of these processors looks up 16 values in a table of 16 at once. It takes the
// low four bits of each value, as `% palette.size()` does.
[[gnu::target("ssse3")]] void look_up_16_at_a_time(const std::uint8_t* values, std::uint8_t* colors,
                                                   int count, const Palette16& palette) {
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(palette.data()));
    const __m128i low_bits = _mm_set1_epi8(0x0f);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i chosen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(colors + i),
                         _mm_shuffle_epi8(table, _mm_and_si128(chosen, low_bits)));
    }
    for (; i < count; ++i) colors[i] = palette[values[i] % palette.size()];
}

const bool can_look_up_16_at_a_time = __builtin_cpu_supports("ssse3");
#endif

void look_up_colors(const std::uint8_t* values, std::uint8_t* colors, int count,
                    const Palette16& palette) {
#if defined(__x86_64__)
    if (can_look_up_16_at_a_time) {
        look_up_16_at_a_time(values, colors, count, palette);
        return;
    }
#endif
    for (int i = 0; i < count; ++i) colors[i] = palette[values[i] % palette.size()];
}

}  // namespace

void blit(const Picture& picture, int x, int y, Opacity opacity, VideoPage& page) {
    const Block block = visible_block(picture, x, y, page);
    if (opacity == Opacity::opaque) {
        for_each_row(block, [&](int row, int width) {
            std::memcpy(block.dest_row(row), block.source_row(row), width);
        });
    } else {
        for_each_row(block, [&](int row, int width) {
            overlay_row(block.dest_row(row), block.source_row(row), block.source_row(row), width);
        });
    }
}

void blit(const Picture& picture, int x, int y, const Palette16& palette, VideoPage& page) {
    // The colours get a pass of their own, which takes whole rows of the block at once.
    static VideoPage colors;
    const Block block = visible_block(picture, x, y, page);
    if (block.source_pitch == block.width) {
        // The rows follow each other in the picture as in `colors`.
        look_up_colors(block.source, colors.data(), block.width * block.height, palette);
    } else {
        for_each_row(block, [&](int row, int width) {
            look_up_colors(block.source_row(row), &colors[row * width], width, palette);
        });
    }
    for_each_row(block, [&](int row, int width) {
        overlay_row(block.dest_row(row), &colors[row * width], block.source_row(row), width);
    });
}

}  // namespace keldrave
