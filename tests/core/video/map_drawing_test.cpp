/*
 * Draws small tile maps onto a page and reads the pixels back to check which tile lands where. The
 * fixture paints a tileset in which a tile's colour gives its number, and its draw method clears
 * the page before it lays one layer, so a colour less one names the tile seen. Single tests change
 * the outside tile, the map or the patterns to reach the edge and animation rules. The last test
 * checks reads and writes of map bytes beyond the edges.
 */
#include "core/video/map_drawing.h"

#include <gtest/gtest.h>

#include "core/video/draw.h"
#include "core/video/page_art.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

// Tile t has the colour t + 1, but for its top left pixel, which is 0.
TileGraphics numbered_tiles() {
    for (int t = 0; t < 160; ++t) {
        fill_rect(t % 16 * 20, t / 16 * 20, 20, 20, t + 1, 3);
        putpixel(t % 16 * 20, t / 16 * 20, 0, 3);
    }
    return {make_tileset_frame(3)};
}

class MapDrawing : public testing::Test {
protected:
    void draw(Point camera, int layer, OverheadMode mode = OverheadMode::all) {
        clear_page(draw_page);
        draw_map_layer(bind_map(tiles, pass), camera, layer, mode, tileset, draw_page,
                       Opacity::opaque);
    }

    // The first tiles of a row of the screen; -1 where nothing was drawn.
    static std::vector<int> tiles_seen(int row) {
        std::vector<int> seen;
        for (int i = 0; i < 5; ++i) {
            // Two pixels in, the sample misses the 0 corner of a tile that starts on the grid.
            seen.push_back(readpixel(20 * i + 2, 20 * row + 2, draw_page) - 1);
        }
        return seen;
    }

    TileGraphics tileset = numbered_tiles();
    TileMap tiles{3, 1, {0, 1, 17, /* layer 1 */ 4, 0, 5, /* layer 2 */ 0, 0, 0}};
    TileMap pass{3, 1, {127, 128, 0}};
};

TEST_F(MapDrawing, OnlyLayerZeroShowsTheOutsideTileAndTileZero) {
    set_outside_tile(3);
    draw({-5, -5}, 0);
    // Tile 0 starts at (5, 5), so its 0 corner is seen there, amid the outside tile's colour 4.
    EXPECT_EQ(art_at(4, 4, 3, 3), (Art{"444", "4.1", "411"}));
    EXPECT_EQ(tiles_seen(1), (std::vector{3, 0, 1, 17, 3}));
    draw({-5, -5}, 1);
    EXPECT_EQ(tiles_seen(1), (std::vector{-1, 4, -1, 5, -1}));
}

TEST_F(MapDrawing, AWrappingMapRepeatsInBothDirections) {
    set_outside_tile(wrap_around);
    draw({50, 0}, 0);
    // Screen x 2 is map x 52, column 2 and tile 17; the next sample is column 3, which wraps to 0.
    EXPECT_EQ(tiles_seen(9), (std::vector{17, 0, 1, 17, 0}));
    draw({-100, -1000}, 0);
    // Negative places wrap too: map x -98 is column -5, which becomes 1.
    EXPECT_EQ(tiles_seen(0), (std::vector{1, 17, 0, 1, 17}));

    tiles = {};
    draw({0, 0}, 0);
    EXPECT_EQ(pixels_set(), 0);
}

TEST_F(MapDrawing, OverheadModesSplitTheLayer) {
    set_outside_tile(3);
    draw({0, 0}, 0, OverheadMode::ground_only);
    // Of the passability bytes 127, 128 and 0 just 128 makes a place overhead; outside tiles count
    // as ground.
    EXPECT_EQ(tiles_seen(0), (std::vector{0, -1, 17, 3, 3}));
    draw({0, 0}, 0, OverheadMode::overhead_only);
    EXPECT_EQ(tiles_seen(0), (std::vector{-1, 1, -1, -1, -1}));
}

TEST_F(MapDrawing, AnimatedTilesFollowTheirPatterns) {
    tiles = {5, 1, {159, 161, 207, 209, 255}};
    tileset.patterns = {{{100, 5}, {150, 20}}};
    draw({0, 0}, 0);
    // 161 is the second tile of the first pattern: 1 + 100 + 5 = 106. 209 is the second of the
    // other: 1 + 150 + 20 = 171, which wraps by 160 to 11.
    EXPECT_EQ(tiles_seen(0), (std::vector{159, 106, 152, 11, 57}));

    tileset.patterns[0] = {0, -162};
    draw({0, 0}, 0);
    // 1 - 162 = -161 stays negative after 160 is added, so nothing is drawn; 47 - 162 = -115
    // becomes 45.
    EXPECT_EQ(tiles_seen(0), (std::vector{159, -1, 45, 11, 57}));
}

TEST_F(MapDrawing, StaysInItsBandAndLetsThePageShowThrough) {
    fill_rect(0, 0, 320, 200, 9);
    draw_map_layer(bind_map(tiles, pass, 20, 20), {0, 0}, 1, OverheadMode::all, tileset, draw_page,
                   Opacity::transparent);
    EXPECT_EQ(art_at(0, 19, 2, 3), (Art{"99", "95", "55"}));
    EXPECT_EQ(art_at(0, 179, 2, 2), (Art{"55", "99"}));

    fill_rect(0, 0, 320, 200, 0);
    EXPECT_EQ(pixels_set(), 0) << "the clip rectangle was not opened again";
}

// Inside its band a map shows in each row what it shows there on the whole screen, also where the
// band's edges cut tiles; outside it the page stays as it was.
TEST_F(MapDrawing, ItsBandShowsTheRowsOfTheWholeScreen) {
    constexpr int whole_page = 2;
    ASSERT_NE(draw_page, whole_page);
    set_outside_tile(wrap_around);
    for (const Opacity opacity : {Opacity::opaque, Opacity::transparent}) {
        for (const Point camera : {Point{0, 7}, Point{-5, 13}, Point{11, -3}}) {
            fill_rect(0, 0, 320, 200, 9, whole_page);
            draw_map_layer(bind_map(tiles, pass), camera, 1, OverheadMode::all, tileset, whole_page,
                           opacity);
            fill_rect(0, 0, 320, 200, 9);
            draw_map_layer(bind_map(tiles, pass, 23, 31), camera, 1, OverheadMode::all, tileset,
                           draw_page, opacity);
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 320; ++x) {
                    // The band leaves out 23 rows above and 31 below, so it ends before 200 - 31 =
                    // 169.
                    const int expected = y >= 23 && y < 169 ? readpixel(x, y, whole_page) : 9;
                    ASSERT_EQ(readpixel(x, y, draw_page), expected)
                        << "at " << x << ", " << y << " with the camera at " << camera.x << ", "
                        << camera.y;
                }
            }
        }
    }
}

TEST(TileMap, PlacesOffTheMapNeverReachANeighbour) {
    TileMap map{2, 2, std::vector<std::uint8_t>(8)};
    write_map_tile(map, 1, 0, 1, 200);
    write_pass_tile(map, 0, 1, 7);
    // Unchecked, x 2 in row 0 would hit byte 2, which holds the 7; y 2 would reach layer 1, and
    // layer 2 the byte past the end.
    write_map_tile(map, 2, 0, 0, 9);
    write_map_tile(map, 0, 2, 0, 9);
    write_map_tile(map, 0, 0, 2, 9);
    EXPECT_EQ(map.bytes, (std::vector<std::uint8_t>{0, 0, 7, 0, 0, 200, 0, 0}));
    EXPECT_EQ(read_map_tile(map, 1, 0, 1), 200);
    // Unchecked, 4 + 1 * 2 - 1 = 5 would give the 200.
    EXPECT_EQ(read_map_tile(map, -1, 1, 1), 0);
}

}  // namespace
}  // namespace keldrave::test
