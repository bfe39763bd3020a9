/*
 * Draws one layer of a tile map into a horizontal band of the screen. The camera gives the first
 * tile and its place on the screen; for each place a tile number is chosen from the map, the
 * overhead bits and the outside tile, then turned into pixels and blitted. The outside tile is
 * shared state that holds for later draws until it is set again.
 */
#include "core/video/map_drawing.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/video/blit.h"

namespace keldrave {
namespace {

constexpr int no_tile = -1;

int outside_tile = wrap_around;

// A tile coordinate, brought back onto a map that repeats.
int wrapped(int coordinate, int map_length) {
    // On a repeating map 30 tiles long, -1 becomes 29 and 30 becomes 0. Otherwise the coordinate
    // stays outside, and `tile_to_draw` deals with it.
    const bool outside = coordinate < 0 || coordinate >= map_length;
    return outside && outside_tile == wrap_around ? floor_mod(coordinate, map_length) : coordinate;
}

int tile_to_draw(const BoundMap& map, int column, int row, int layer, OverheadMode mode) {
    const int x = wrapped(column, map.tiles.width);
    const int y = wrapped(row, map.tiles.height);
    if (x < 0 || x >= map.tiles.width || y < 0 || y >= map.tiles.height) {
        // The outside tile belongs to layer 0 alone. The overhead pass leaves it out, as it would
        // cover what is already drawn there.
        return layer == 0 && mode != OverheadMode::overhead_only ? outside_tile : no_tile;
    }
    if (mode != OverheadMode::all) {
        const bool overhead = has_pass_bit(read_pass_tile(map.pass, x, y), PassBit::overhead);
        if (overhead != (mode == OverheadMode::overhead_only)) return no_tile;
    }
    const int tile = read_map_tile(map.tiles, x, y, layer);
    // Tile 0 means nothing on the upper layers, but is drawn like any other on layer 0.
    return tile == 0 && layer > 0 ? no_tile : tile;
}

// What `tile_pixels` gives, with the usual case of a tile that is not animated made short.
std::span<const std::uint8_t> pixels_of(const TileGraphics& tileset, int tile) {
    if (tile < 0) return {};
    if (tile >= tileset_tile_count) return tile_pixels(tileset, tile);
    constexpr int tile_bytes = tile_size * tile_size;
    const std::span<const std::uint8_t> sheet = tileset.sheet.image;
    // Tile 3 takes bytes 1200 to 1599, so a sheet of fewer than 1600 bytes gives no pixels for it
    // and the tile is skipped.
    if ((tile + 1) * tile_bytes > std::ssize(sheet)) return {};
    return sheet.subspan(tile * tile_bytes, tile_bytes);
}

}  // namespace

BoundMap bind_map(const TileMap& tiles, const TileMap& pass, int top_margin, int bottom_margin) {
    const int height = saturate(std::int64_t{screen_height} - top_margin - bottom_margin);
    return {tiles, pass, {top_margin, height}};
}

void set_outside_tile(int tile) {
    outside_tile = tile;
}

void draw_map_layer(const BoundMap& bound_map, Point camera, int layer, OverheadMode mode,
                    const TileGraphics& tileset, int page, Opacity opacity) {
    VideoPage& pixels = target_page(page);
    const auto [top, height] = bound_map.map_view;
    set_clip(0, top, whole_screen.right, saturate(std::int64_t{top} + height - 1));

    // Most tiles lie wholly inside the band, and all but those at the left and right edges have all
    // their columns inside it: they are drawn without clipping each of them.
    const int band_top = larger(top, 0);
    const int band_bottom = smaller(saturate(std::int64_t{top} + height - 1), whole_screen.bottom);
    const Point first_tile{floor_div(camera.x, tile_size), floor_div(camera.y, tile_size)};
    // Camera x = 25 starts with tile 1 at -5, and camera x = -5 with tile -1 at -15. Rounding down
    // in both lines keeps the two in step left of the map's origin.
    const Point corner{-floor_mod(camera.x, tile_size), -floor_mod(camera.y, tile_size)};
    for (int y = corner.y, row = first_tile.y; y < screen_height; y += tile_size, ++row) {
        // The band's top may lie anywhere below the screen.
        const std::int64_t first_row = std::max<std::int64_t>(std::int64_t{band_top} - y, 0);
        const std::int64_t last_row =
            std::min<std::int64_t>(std::int64_t{band_bottom} - y, tile_size - 1);
        // True for tiles wholly above or below the band, and for every row when the margins leave
        // no height.
        if (last_row < first_row) continue;
        const int row_count = static_cast<int>(last_row - first_row + 1);
        for (int x = corner.x, column = first_tile.x; x < screen_width; x += tile_size, ++column) {
            const auto tile = pixels_of(tileset, tile_to_draw(bound_map, column, row, layer, mode));
            if (tile.empty()) continue;
            if (x >= 0 && x + tile_size <= screen_width) {
                blit_tile_rows(tile, x, y, static_cast<int>(first_row), row_count, opacity, pixels);
            } else {
                // A tile that crosses the left or right edge of the screen relies on the clip
                // rectangle set above.
                blit({tile, tile_size, tile_size}, x, y, opacity, pixels);
            }
        }
    }
    // This opens the clip rectangle to the whole screen and does not bring back the one in force
    // before the call.
    set_clip(0, 0, whole_screen.right, whole_screen.bottom);
}

}  // namespace keldrave
