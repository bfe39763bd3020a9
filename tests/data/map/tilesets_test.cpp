/*
 * Checks tile animation, the sharing of loaded tilesets between map layers, and the minimap drawn
 * from both. A pattern moves an offset within the tile sheet, and the progress it keeps between
 * ticks decides where it goes on. Layers that use the same set point to one entry, so its
 * animation and pixels are common to them.
 */
#include "data/map/tilesets.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "data/general/tags.h"
#include "data/map/minimap.h"
#include "data/map/tile_map_file.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using enum TileOperation;

std::vector<int> offsets_over(int ticks, const TilePattern& pattern, int offset = 0) {
    TilePatternProgress progress;
    std::vector<int> offsets;
    for (int tick = 0; tick < ticks; ++tick) {
        advance_tile_pattern(pattern, progress, offset);
        offsets.push_back(offset);
    }
    return offsets;
}

TEST(TilePatterns, RunUntilTheyWait) {
    // The first tick moves to 1 and begins a wait of two ticks, and the third moves to 2. The
    // fifth starts the pattern over from offset 0.
    EXPECT_THAT(offsets_over(6, {.steps = {{{right, 1}, {wait, 2}, {right, 1}, {wait, 2}}}}),
                ElementsAre(1, 1, 2, 2, 1, 1));
    // A row of the sheet is 16 tiles, so two down and one left is 32 - 1 = 31, and three up from
    // there is 31 - 48 = -17.
    EXPECT_THAT(offsets_over(2, {.steps = {{{down, 2}, {left, 1}, {wait, 1}, {up, 3}, {wait, 1}}}}),
                ElementsAre(31, -17));
    EXPECT_THAT(offsets_over(1, {}, 7), ElementsAre(7));

    // Without a wait nothing would end the tick, so it stops after ten steps and the next tick
    // goes on from there.
    TilePattern endless;
    endless.steps.fill({right, 1});
    EXPECT_THAT(offsets_over(2, endless), ElementsAre(10, 20));
}

TEST(TilePatterns, ObeyTags) {
    const TilePattern pattern = {
        .disabling_condition = 6,
        .steps = {{{right, 1}, {wait, 1}, {check_tag, 5}, {right, 1}, {wait, 1}}}};
    // With tag 5 off, the second tick does not get past the check, and the offset is 1 again.
    EXPECT_THAT(offsets_over(2, pattern), ElementsAre(1, 1));
    set_tag(5, true);
    EXPECT_THAT(offsets_over(2, pattern), ElementsAre(1, 2));
    set_tag(6, true);
    EXPECT_THAT(offsets_over(2, pattern, 9), ElementsAre(9, 9));
}

TEST(Tilesets, LayersShareAnEntryAndItsAnimation) {
    open_game();
    put_file(game_lump(".tap"), words({100, 0, 3, 5, 3, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1}) + zeros(50));
    // The word holds the set's number plus one, so 8 is tileset 7.
    gmap[layer_tileset_word(1)] = 8;
    load_map_tilesets(tilesets, gmap, true);
    EXPECT_EQ(tilesets[0], tilesets[2]);
    EXPECT_EQ(tilesets[1]->set, 7);

    // This refers into the shared entry, so the loads below must keep that entry alive. A load
    // with false leaves its animation running, and one with true starts it over.
    const TilePatternPosition& position = tilesets[0]->graphics.patterns[0];
    animate_tilesets(tilesets);
    load_map_tilesets(tilesets, gmap, false);
    EXPECT_EQ(position.first_tile + position.offset, 101);
    load_map_tilesets(tilesets, gmap, true);
    EXPECT_EQ(position.first_tile + position.offset, 100);

    // A weak pointer does not keep the entry alive, so it shows that the entry goes when its last
    // layer leaves it.
    const std::weak_ptr<TilesetEntry> other = tilesets[1];
    load_tileset_for_layer(tilesets, 1, 0);
    EXPECT_TRUE(other.expired());
    unload_tilesets(tilesets);
    EXPECT_THAT(tilesets, Each(nullptr));
}

TEST(Minimap, ShowsTheTopmostColourOfEachPartOfATile) {
    load_map_tilesets(tilesets, gmap, true);
    std::vector<std::uint8_t>& sheet = tilesets[0]->graphics.sheet.image;
    std::fill_n(sheet.begin(), 400, 5);        // all of tile 0
    std::fill_n(sheet.begin() + 400, 200, 9);  // the upper half of tile 1
    tilesets[0]->graphics.patterns[0].offset = 1;
    tilesets[0]->graphics.patterns[1].offset = -1000;

    const Minimap map = create_minimap({3, 1, {0, 160, 208, 1, 0, 0, 0, 0, 0}}, tilesets, 2);
    // Each tile is 2 by 2 pixels. In the first, tile 1 covers tile 0 with 9 above, and its empty
    // lower half lets the 5 through. Tile 160 is animated and shows tile 1, while 208 points
    // outside the sheet and stays 0. Tile 0 in an upper layer draws nothing.
    EXPECT_THAT(map.pixels, ElementsAre(9, 9, 9, 9, 0, 0, 5, 5, 0, 0, 0, 0));

    // At zoom 10 this map is 320 by 200 pixels. One of 400 tiles is wider than that even at 1, the
    // zoom it still gets.
    EXPECT_EQ(create_minimap(init_tile_map(32, 20, 3), tilesets).zoom, 10);
    EXPECT_EQ(create_minimap(init_tile_map(400, 3, 3), tilesets).zoom, 1);
    EXPECT_THAT(create_minimap({}, tilesets).pixels, IsEmpty());
}

}  // namespace
}  // namespace keldrave::test
