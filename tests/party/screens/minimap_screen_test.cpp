/*
 * Runs the minimap over a blank one-tile map and probes single pixels for its size, place, border
 * and leader mark. The fixture builds the map and tileset first, because the running screen refers
 * to both. One test has a map small enough to be enlarged, the other a map wider than the screen.
 */
#include "party/screens/minimap_screen.h"

#include "party/screen_test.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

class MinimapScreen : public ScreenTest {
protected:
    // A map that is all tile 0.
    void show(int width, int height, Point leader) {
        open_with_party({ann});
        load_tileset_for_layer(layers, 0, 0);
        tiles = {width, height, std::vector<std::uint8_t>(width * height * map_layer_count)};
        run([this, leader] { minimap_screen(leader, tiles, layers); });
    }

    static constexpr int ground = builder::default_tile_color(0);

    TileMap tiles;
    Tilesets layers;
};

TEST_F(MinimapScreen, CentresTheMapAndBlinksWhereTheLeaderStands) {
    show(64, 60, {3 * tile_size, 4 * tile_size});  // 192 x 180 from (64, 10), at zoom 3.
    player->save_picture("minimap");
    EXPECT_EQ(ui_color_at(62, 8), 19);
    EXPECT_EQ(ui_color_at(63, 9), 18);
    EXPECT_EQ(player->pixel(64, 10), ground);
    EXPECT_EQ(player->pixel(255, 189), ground);
    EXPECT_EQ(ui_color_at(258, 192), 19);

    // The leader's tile (3, 4) is drawn at 64 + 3 * 3 = 73 and 10 + 4 * 3 = 22, so the mark covers
    // 73 to 75 by 22 to 24 and x 76 is ground again.
    EXPECT_EQ(ui_color_at(73, 22), 3);
    EXPECT_EQ(ui_color_at(75, 24), 3);
    EXPECT_EQ(player->pixel(76, 24), ground);
    player->wait_frames(1);
    EXPECT_EQ(ui_color_at(73, 22), 0);

    tap(Key::q);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "+x");
}

TEST_F(MinimapScreen, AMapLargerThanTheScreenIsClipped) {
    show(400, 50, {});
    // The 50 rows lie at y 76 to 125 with the border just outside them.
    EXPECT_EQ(player->pixel(0, 76), ground);
    EXPECT_EQ(player->pixel(319, 125), ground);
    EXPECT_EQ(ui_color_at(319, 75), 18);
    EXPECT_EQ(ui_color_at(0, 126), 18);
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace keldrave::test
