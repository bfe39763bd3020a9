/*
 * Copies a page's tile grid into one tall sheet, then finds in such a sheet the pixels for a map's
 * tile number. Because the sheet is one tile wide, a tile's pixels are contiguous and can be
 * returned as a span without copying. That span points into the sheet, so it must not be used
 * after the sheet is freed or replaced.
 */
#include "core/video/tile_sheet.h"

#include "core/base/numbers.h"
#include "core/video/tile_map.h"

namespace keldrave {
namespace {

constexpr int tile_bytes = tile_size * tile_size;

// Where in the sheet the run of each pattern begins now.
std::array<std::int64_t, tile_pattern_count> tile_anim_offsets(const TileGraphics& tileset) {
    const auto& [first, second] = tileset.patterns;
    return {std::int64_t{first.first_tile} + first.offset,
            std::int64_t{second.first_tile} + second.offset};
}

// A pattern that runs past the end of the sheet comes round to its start, but not the other way.
std::int64_t sheet_tile(const TileGraphics& tileset, int tile) {
    const std::int64_t animated = std::int64_t{tile} - tileset_tile_count;
    if (!in_range(animated, 0, tile_pattern_count * tiles_per_pattern - 1)) return tile;

    const std::int64_t offset = tile_anim_offsets(tileset)[animated / tiles_per_pattern];
    // Tile 210 is entry 2 of the second pattern; with a run that begins at 105 it shows (162 +
    // 105) % 160 = 107. The 160 added here keeps the sum from going negative for starts down to
    // -160. Below that the result can be negative, and tile_pixels then returns an empty span.
    const std::int64_t unmoved = tileset_tile_count + animated % tiles_per_pattern;
    return (unmoved + offset) % tileset_tile_count;
}

}  // namespace

SpriteFrame make_tileset_frame(int page) {
    SpriteFrame sheet{tile_size, tileset_tile_count * tile_size};
    sheet.image.reserve(page_size);
    for (int tile = 0; tile < tileset_tile_count; ++tile) {
        const int left = tile % tileset_columns * tile_size;
        const int top = tile / tileset_columns * tile_size;
        for (int y = top; y < top + tile_size; ++y) {
            const auto row = std::span(video_pages[page]).subspan(pixel_index(left, y), tile_size);
            sheet.image.insert(sheet.image.end(), row.begin(), row.end());
        }
    }
    return sheet;
}

void free_tileset_frame(SpriteFrame& sheet) {
    sheet = {};
}

std::span<const std::uint8_t> tile_pixels(const TileGraphics& tileset, int tile) {
    const std::span<const std::uint8_t> sheet = tileset.sheet.image;
    const std::int64_t shown = sheet_tile(tileset, tile);
    // An empty sheet makes the upper limit -1, so no tile passes.
    if (!in_range(shown, 0, std::ssize(sheet) / tile_bytes - 1)) return {};
    return sheet.subspan(shown * tile_bytes, tile_bytes);
}

}  // namespace keldrave
