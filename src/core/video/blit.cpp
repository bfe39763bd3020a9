#include "core/video/blit.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/video/pixel_runs.h"
#include "core/video/tile_map.h"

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
constexpr int usual_width = 20;

template <typename DrawRow>
void for_each_row(const Block& block, DrawRow draw_row) {
    if (block.width == usual_width) {
        for (int row = 0; row < block.height; ++row) draw_row(row, usual_width);
    } else {
        for (int row = 0; row < block.height; ++row) draw_row(row, block.width);
    }
}

#if defined(__x86_64__)
// Loads and stores of the first `count` bytes of a vector register, for runs of 16, 8 or 4 pixels.
template <int count>
[[gnu::target("ssse3"), gnu::always_inline]] inline __m128i load_run(const std::uint8_t* from) {
    if constexpr (count == 16) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    } else if constexpr (count == 8) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    } else {
        static_assert(count == 4);
        int bytes;
        std::memcpy(&bytes, from, sizeof bytes);
        return _mm_cvtsi32_si128(bytes);
    }
}

template <int count>
[[gnu::target("ssse3"), gnu::always_inline]] inline void store_run(std::uint8_t* to,
                                                                   __m128i pixels) {
    if constexpr (count == 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pixels);
    } else if constexpr (count == 8) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), pixels);
    } else {
        static_assert(count == 4);
        const int bytes = _mm_cvtsi128_si32(pixels);
        std::memcpy(to, &bytes, sizeof bytes);
    }
}

// One instruction of these processors looks up 16 values in a table of 16 at once. It takes the
// low four bits of each value, as `% palette.size()` does. The colours then go over the page where
// their value is not 0, in the same pass.
template <int count>
[[gnu::target("ssse3"), gnu::always_inline]] inline __m128i overlaid_looked_up(
    const std::uint8_t* values, const std::uint8_t* dest, __m128i table) {
    const __m128i chosen = load_run<count>(values);
    const __m128i colors = _mm_shuffle_epi8(table, _mm_and_si128(chosen, _mm_set1_epi8(0x0f)));
    const __m128i see_through = _mm_cmpeq_epi8(chosen, _mm_setzero_si128());
    const __m128i under = load_run<count>(dest);
    return _mm_or_si128(_mm_and_si128(see_through, under), _mm_andnot_si128(see_through, colors));
}

// For blocks at least `count` pixels wide; `width` is 0 when it is known only at run time. The
// runs of a row are those of `overlay_row`: the last one ends on the row's end, and reads the page
// before the others write it.
template <int count, int width = 0>
[[gnu::target("ssse3"), gnu::always_inline]] inline void overlay_looked_up_rows(const Block& block,
                                                                                __m128i table) {
    const int last = (width != 0 ? width : block.width) - count;
    const std::uint8_t* values = block.source;
    std::uint8_t* dest = block.dest;
    for (int row = 0; row < block.height; ++row) {
        const __m128i last_run = overlaid_looked_up<count>(values + last, dest + last, table);
        for (int x = 0; x < last; x += count) {
            store_run<count>(dest + x, overlaid_looked_up<count>(values + x, dest + x, table));
        }
        store_run<count>(dest + last, last_run);
        values += block.source_pitch;
        dest += screen_width;
    }
}

// Blocks at least 4 pixels wide. It is compiled twice: once for processors with AVX, whose
// encoding of the same instructions names a register for the result apart from those it reads, and
// so spares the copies between registers that the older encoding needs, and once for the others.
[[gnu::target("ssse3"), gnu::always_inline]] inline void overlay_looked_up_block(
    const Block& block, const Palette16& palette) {
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(palette.data()));
    if (block.width == usual_width) {
        overlay_looked_up_rows<16, usual_width>(block, table);
    } else if (block.width >= 16) {
        overlay_looked_up_rows<16>(block, table);
    } else if (block.width >= 8) {
        overlay_looked_up_rows<8>(block, table);
    } else {
        overlay_looked_up_rows<4>(block, table);
    }
}

[[gnu::target("ssse3")]] void overlay_looked_up_ssse3(const Block& block,
                                                      const Palette16& palette) {
    overlay_looked_up_block(block, palette);
}

[[gnu::target("avx")]] void overlay_looked_up_avx(const Block& block, const Palette16& palette) {
    overlay_looked_up_block(block, palette);
}

// For narrower blocks the colours are looked up first, into a buffer.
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
const bool has_avx = __builtin_cpu_supports("avx");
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

// Copies runs of `count` bytes, the last of them ending on the row's end.
template <int count>
void copy_runs(std::uint8_t* dest, const std::uint8_t* source, int width) {
    for (int x = 0; x < width - count; x += count) std::memcpy(dest + x, source + x, count);
    std::memcpy(dest + width - count, source + width - count, count);
}

// `memcpy` of a whole row, without a call for the short rows that clipping leaves of a tile.
void copy_row(std::uint8_t* dest, const std::uint8_t* source, int width) {
    if (width >= 16) {
        copy_runs<16>(dest, source, width);
    } else if (width >= 8) {
        copy_runs<8>(dest, source, width);
    } else if (width >= 4) {
        copy_runs<4>(dest, source, width);
    } else {
        for (int x = 0; x < width; ++x) dest[x] = source[x];
    }
}

// What laying 16 pixels whose colour 0 lets the page show makes of the page. Where a pixel is 0,
// or-ing the page's pixel into it gives the page's; elsewhere or-ing 0 into it changes nothing. So
// this is `overlaid_run`, with one step less where the colours are their own shape.
[[gnu::always_inline]] inline std::array<std::uint8_t, 16> laid_over(const std::uint8_t* dest,
                                                                     const std::uint8_t* colors) {
    std::array<std::uint8_t, 16> result;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t see_through = colors[i] == 0 ? 0xff : 0;
        result[i] = colors[i] | (dest[i] & see_through);
    }
    return result;
}

// Rows of a block whose width the compiler knows, so that they are drawn without a loop within
// them.
template <int width>
[[gnu::always_inline]] inline void draw_fixed_rows(const std::uint8_t* source, std::uint8_t* dest,
                                                   int rows, Opacity opacity) {
    static_assert(width >= 16 && width <= 32);
    constexpr int last = width - 16;
    for (int row = 0; row < rows; ++row) {
        if (opacity == Opacity::opaque) {
            std::memcpy(dest, source, width);
        } else {
            // Two runs that may overlap, as in `overlay_row`: both read the page before either
            // writes it.
            const auto first_run = laid_over(dest, source);
            const auto last_run = laid_over(dest + last, source + last);
            std::memcpy(dest, first_run.data(), 16);
            std::memcpy(dest + last, last_run.data(), 16);
        }
        source += width;
        dest += screen_width;
    }
}

#if defined(__x86_64__)
// Tiles too are drawn by code compiled for AVX where the processor has it, as the walkers are.
[[gnu::target("avx")]] void draw_tile_rows_avx(const std::uint8_t* source, std::uint8_t* dest,
                                               int rows, Opacity opacity) {
    draw_fixed_rows<tile_size>(source, dest, rows, opacity);
}
#endif

}  // namespace

void blit(const Picture& picture, int x, int y, Opacity opacity, VideoPage& page) {
    const Block block = visible_block(picture, x, y, page);
    if (opacity == Opacity::opaque) {
        for_each_row(block, [&](int row, int width) {
            copy_row(block.dest_row(row), block.source_row(row), width);
        });
    } else {
        for_each_row(block, [&](int row, int width) {
            overlay_row(block.dest_row(row), block.source_row(row), block.source_row(row), width);
        });
    }
}

void blit_tile_rows(std::span<const std::uint8_t> tile, int x, int y, int first_row, int row_count,
                    Opacity opacity, VideoPage& page) {
    const std::uint8_t* const source = &tile[first_row * tile_size];
    std::uint8_t* const dest = &page[pixel_index(x, y + first_row)];
#if defined(__x86_64__)
    if (has_avx) {
        draw_tile_rows_avx(source, dest, row_count, opacity);
        return;
    }
#endif
    draw_fixed_rows<tile_size>(source, dest, row_count, opacity);
}

void blit(const Picture& picture, int x, int y, const Palette16& palette, VideoPage& page) {
    const Block block = visible_block(picture, x, y, page);
#if defined(__x86_64__)
    if (can_look_up_16_at_a_time && block.width >= 4) {
        if (has_avx) {
            overlay_looked_up_avx(block, palette);
        } else {
            overlay_looked_up_ssse3(block, palette);
        }
        return;
    }
#endif
    // The colours get a pass of their own. It runs from the block's first pixel in the picture to
    // its last in one go, so that it takes whole rows at once, even those that the clip rectangle
    // cuts short: what lies beside the block is looked up for nothing, which is cheaper than
    // stopping at each row's end.
    static VideoPage colors;
    const std::ptrdiff_t run =
        block.height == 0 ? 0 : (block.height - 1) * block.source_pitch + block.width;
    std::ptrdiff_t colors_pitch = block.source_pitch;
    if (run <= std::ssize(colors)) {
        look_up_colors(block.source, colors.data(), static_cast<int>(run), palette);
    } else {
        colors_pitch = block.width;
        for_each_row(block, [&](int row, int width) {
            look_up_colors(block.source_row(row), &colors[row * colors_pitch], width, palette);
        });
    }
    for_each_row(block, [&](int row, int width) {
        overlay_row(block.dest_row(row), &colors[row * colors_pitch], block.source_row(row), width);
    });
}

}  // namespace keldrave
