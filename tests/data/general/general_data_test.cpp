/*
 * Checks the game-wide numbers in `gen` and the rules for finding and sizing other data: record
 * sizes, map file names and map headers. Several tests use short or absent files, because the
 * loaders differ in what they do then: some keep old values, some use defaults or zeros, and
 * loadgen shows a prompt. `gen` and `gmap` are shared globals, so what a test put there before a
 * load matters.
 */
#include "data/general/general_data.h"

#include <span>

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "data/encoding/record_sizes.h"
#include "data/map/map_header.h"
#include "data/map/map_lumps.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GeneralData, AShortLumpLeavesTheLaterWordsAlone) {
    place_game({});
    // Seven bytes come before the words and are skipped. The data ends after word 1, so gen[2]
    // must keep its 77.
    put_file(game_lump(".gen"), "unread!" + words({3, 65535}));
    gen[2] = 77;
    loadgen();
    EXPECT_THAT(std::span(gen).first(3), ElementsAre(3, -1, 77));
}

TEST(GeneralData, AMissingLumpShowsTheFatalPrompt) {
    open_game();
    game_base = "x";
    Driver player([] {
        loadgen();
        reload_gen();
    });
    EXPECT_SHOWN("general data missing from x");
    player.tap(Key::enter);
    EXPECT_TRUE(player.wait_for_text("General data is missing from x"));
}

TEST(GeneralData, OptionsSuspensionsAndCapsLieWhereScriptsExpectThem) {
    set_option(GameOption::skip_load_screen, true);
    set_option(GameOption::no_running_by_cancel, true);
    set_suspended(Suspend::map_music, true);
    // Whole words are compared, so a stray bit fails too: 4096 is bit 12, 2 is bit 1 and 512 is
    // bit 9.
    EXPECT_EQ(gen[101], 4096);
    EXPECT_EQ(gen[177], 2);
    EXPECT_EQ(gen[44], 512);
    EXPECT_FALSE(has_option(GameOption::caterpillar_party));

    gen[76] = 9;
    gen[77] = 5;
    EXPECT_EQ(stat_cap(11), 9);
    // Stat 12 is past the last one, so the 5 in gen[77] must not be taken for its cap.
    EXPECT_EQ(stat_cap(12), 0);
    gen[45] = 4;
    EXPECT_EQ(camera_mode(), CameraMode::stay);
}

TEST(RecordSizes, FallBackToTheOldSizesWhereTheFileEnds) {
    work_dir = ".";
    EXPECT_EQ(get_binsize(BinSize::shop_stuff), 64);
    EXPECT_EQ(get_binsize_words(BinSize::attack_extension), 61);

    put_file("binsize.bin", words({40001, 84}) + bytes({9}));
    // Sizes are unsigned: as a signed word 40001 would be negative. The odd byte is dropped when
    // counting words, giving 20000.
    EXPECT_EQ(get_binsize(BinSize::attack_extension), 40001);
    EXPECT_EQ(get_binsize_words(BinSize::attack_extension), 20000);
    EXPECT_EQ(get_binsize(BinSize::shop_stuff), 84);
    EXPECT_EQ(get_binsize(BinSize::song_name), 0);
    EXPECT_EQ(get_binsize(BinSize::text_box), 400);
}

TEST(MapLumps, AreNamedAfterTheGameUpToMap99) {
    work_dir = "w";
    game_base = "w/g";
    EXPECT_EQ(get_map_lump_name(7, MapLump::tiles), "w/g.t07");
    EXPECT_EQ(get_map_lump_name(99, MapLump::foemap), "w/g.e99");
    // From 100 on, the number becomes the file name and the letter alone the extension.
    EXPECT_EQ(get_map_lump_name(100, MapLump::door_links), "w/100.d");
    // A negative number stays in the first form, with the sign and all but its last two digits
    // dropped.
    EXPECT_EQ(get_map_lump_name(-123, MapLump::tiles), "w/g.t23");
}

TEST(MapHeaders, AreReadAtTheStoredSizeAndOnlyWhenComplete) {
    place_game({});
    set_binsize(BinSize::map_header, 60);
    // Map 1 fills exactly 2 + 44 + 4 + 10 = 60 bytes, while map 2 has just one word.
    put_file(game_lump(".map"), std::string(60, '\1') + words({7}) + zeros(44) + words({5, 0}) +
                                    zeros(10) + words({9}));
    load_map_header(gmap, 1);
    EXPECT_EQ(layer_tileset(gmap, 0), 7);
    // A layer stores its tileset plus one, so 5 means 4; layer 0 stores 0 and takes the map's own
    // tileset, 7.
    EXPECT_EQ(layer_tileset(gmap, 1), 4);
    load_map_header(gmap, 2);
    // The incomplete record of map 2 leaves map 1 in place, whereas a missing file clears `gmap`.
    EXPECT_EQ(gmap[MapWord::tileset], 7);
    EXPECT_THAT(log_lines(), IsEmpty());

    std::filesystem::remove(game_lump(".map"));
    load_map_header(gmap, 0);
    EXPECT_THAT(gmap, Each(0));
}

}  // namespace
}  // namespace keldrave::test
