#include "core/video/blit.h"

#include <cstring>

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
    // Table look-ups cannot be vectorised, so they get a pass of their own.
    static VideoPage colors;
    const Block block = visible_block(picture, x, y, page);
    for_each_row(block, [&](int row, int width) {
        const std::uint8_t* values = block.source_row(row);
        std::uint8_t* row_colors = &colors[row * width];
#pragma GCC unroll 20
        for (int i = 0; i < width; ++i) row_colors[i] = palette[values[i] % palette.size()];
    });
    for_each_row(block, [&](int row, int width) {
        overlay_row(block.dest_row(row), &colors[row * width], block.source_row(row), width);
    });
}

}  // namespace keldrave
