/*
 * Checks the files that belong to maps: tile maps, doors and their links, formation sets and
 * vehicles. Most tests write raw bytes and load them, or save a value and compare the bytes, so
 * that each field's place in the file is pinned down. Short, missing and impossible files are
 * tried as well, along with what is logged for them.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "data/general/general_data.h"
#include "data/map/doors.h"
#include "data/map/formation_sets.h"
#include "data/map/tile_map_file.h"
#include "data/map/vehicles.h"
#include "support/files.h"
#include "support/open_game.h"
#include "support/printing.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TileMapFile, OneByteShortOfThreeLayersIsOneLayer) {
    const std::string head = "header!" + words({2, 1});
    put_file("t", head + bytes({1, 200, 3, 4, 5, 6}));
    EXPECT_THAT(LoadTileMap("t", 3).bytes, ElementsAre(1, 200, 3, 4, 5, 6));
    // Three layers of 2 by 1 tiles need six bytes. With five, the bytes 3, 4 and 5 are ignored
    // too, and the upper layers stay zero.
    put_file("t", head + bytes({1, 200, 3, 4, 5}));
    EXPECT_THAT(LoadTileMap("t", 3).bytes, ElementsAre(1, 200, 0, 0, 0, 0));
    put_file("t", head + bytes({1}));
    EXPECT_THAT(LoadTileMap("t", 1).bytes, ElementsAre(1, 0));
    EXPECT_EQ(LoadTileMap("missing", 3).width, 0);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(TileMapFile, AnImpossibleSizeReadsAsMissing) {
    // The last would hold the tiles that its size asks for, if any lump could be as long.
    const std::pair<std::string, std::uintmax_t> cases[] = {
        {words({32767, 32767}), 0}, {words({-2, -2}), 0}, {words({32767, 32767}), 4ULL << 30}};
    // Two sides of -2 multiply to 4, so the product alone would look possible. 32767 by 32767 in
    // three layers is 3221028867 bytes, too many for an int but fewer than the 4 GiB of the last
    // lump.
    for (const auto& [size, length] : cases) {
        put_file("t", "header!" + size + "123456789");
        if (length > 0) std::filesystem::resize_file("t", length);
        const TileMap map = LoadTileMap("t", 3);
        EXPECT_EQ(map.width + map.height, 0);
        EXPECT_THAT(map.bytes, IsEmpty());
    }
    EXPECT_EQ(log_lines().size(), 3U);
}

TEST(TileMapFile, IsSavedWholeAtOddAndLargeSizes) {
    SaveTileMap("t", {3, 1, {7, 200, 9}}, 1);
    // The 7 in the header counts what follows it: two size words and three tiles.
    EXPECT_EQ(file_bytes("t"), bytes({253}) + words({0x9999, 0, 7, 3, 1}) + bytes({7, 200, 9}));

    // These 120000 tiles are more than a 16-bit length can count. The 5 in the last byte shows
    // that the end is read back as well.
    TileMap large = init_tile_map(200, 200, 3);
    large.bytes.back() = 5;
    SaveTileMap("t", large, 3);
    EXPECT_EQ(LoadTileMap("t", 3).bytes, large.bytes);
}

TEST(DoorFiles, DoorsLieInTheirMapsRecord) {
    open_game();
    Doors doors;
    doors[1] = {4, 6, 1};
    SaveDoors(door_file(), doors, 3);
    const std::string lump = file_bytes(door_file());
    // A record is 600 bytes, so record 3 starts at 1800. Its x, y and flag words lie in runs of
    // 100 words, and door 1 is the second word of each.
    EXPECT_EQ(lump.substr(1802, 2) + lump.substr(2002, 2) + lump.substr(2202, 2), words({4, 6, 1}));

    LoadDoors("missing", doors, 0);
    gen[Gen::data_format] = 1;
    load_map_doors(9, doors);
    EXPECT_EQ(doors[1].tile(), (Point{4, 5}));
    gen[Gen::data_format] = 2;
    load_map_doors(9, doors);
    EXPECT_FALSE(doors[1].exists());
}

TEST(DoorFiles, LinksAreFiveRunsAndStayWhenTheLumpIsMissing) {
    DoorLinks links;
    // Link 199 is the last, so it closes each run of 200 words. 65541 is 65536 + 5 and comes back
    // from its 16-bit word as 5.
    links[199] = {1, 2, 3, -4, 65541};
    SaveDoorLinks("bare", links, false);
    SaveDoorLinks("d", links, true);
    EXPECT_EQ(file_bytes("d"), bytes({253}) + words({0x9999, 0, 2000}) + file_bytes("bare"));
    // Byte 1598 is word 799, the end of the fourth run; the 0 after it opens the fifth.
    EXPECT_EQ(file_bytes("bare").substr(1598, 4), words({-4, 0}));

    clear_door_links(links);
    LoadDoorLinks("d", links);
    LoadDoorLinks("missing", links);
    EXPECT_EQ(links[199], (DoorLink{1, 2, 3, -4, 5}));
    EXPECT_THAT(log_lines(), ElementsAre("couldn't load missing"));
}

TEST(FormationSets, CountFromOneAndEndWithTheirFiles) {
    place_game({});
    // A set is 50 bytes, so set 2 is the second record: its rate is 6 and its slots begin 0, 8.
    // The array of rates counts from zero, which puts the same 6 at index 1.
    put_file(game_lump(".efs"), zeros(50) + words({6, 0, 8}));
    EXPECT_EQ(load_formation_set(2).slots[1], 8);
    EXPECT_EQ(load_formation_set(0).encounter_rate, 0);
    EXPECT_EQ(load_formation_set_rates()[1], 6);

    put_file(game_lump(".e00"), "eleven byte" + bytes({1, 2, 3, 200}));
    const Foemap foemap = load_foemap(0, 4).value();
    // Tiles follow an 11-byte header row by row: at width 2, (1, 1) is index 3. Places outside the
    // map or past the lump's end read as 0.
    EXPECT_EQ(read_formation_set(foemap, {1, 1}, 2), 200);
    EXPECT_EQ(read_formation_set(foemap, {0, 2}, 2), 0);
    EXPECT_EQ(read_formation_set(foemap, {-1, 0}, 2), 0);
    EXPECT_FALSE(load_foemap(1, 4));

    // Only the map's own tiles are held; a place beyond them is read from the lump.
    const Foemap first_row = load_foemap(0, 2).value();
    EXPECT_EQ(first_row.sets.size(), 2U);
    EXPECT_EQ(read_formation_set(first_row, {0, 1}, 2), 3);
    EXPECT_EQ(read_formation_set(first_row, {1, 1}, 2), 200);
    EXPECT_EQ(read_formation_set(first_row, {0, 2}, 2), 0);
}

TEST(Vehicles, TheStateKeepsTheRecordsWordsInPlace) {
    place_game({});
    // The length byte says 99, but a name has room for 15 characters before the record's words
    // begin at byte 16.
    put_file(vehicle_file(), zeros(80) + bytes({99}) + "A very long nam" +
                                 words({3, 257, 10, -1, -2, 13, 14, 15, -16, 1, 2, 3, 8, 21}));
    EXPECT_EQ(read_vehicle_name(1), "A very long nam");
    write_vehicle_name(1, "Raft");
    EXPECT_EQ(read_vehicle_name(1), "Raft");

    const VehicleState state{true, 299, {.rising = true, .walking_off = true}, 4, load_vehicle(1)};
    EXPECT_TRUE(state.vehicle.has(VehicleOption::no_shadow));
    EXPECT_EQ(state.vehicle.leaves_onto, VehicleRule::always);
    std::array saved = encode_vehicle_state(state);
    // The first eight words are the ride itself, where 34 is 2 + 32 for the two flags set above.
    // The vehicle record's words from its word 8 on follow unchanged.
    EXPECT_THAT(saved, ElementsAre(-1, 0, 0, 0, 0, 299, 34, 4, 3, 257, 10, -1, -2, 13, 14, 15, -16,
                                   1, 2, 3, 8, 21));
    // The last NPC is 299, and a higher number is brought down to it.
    saved[5] = 300;
    EXPECT_EQ(decode_vehicle_state(saved), state);
}

}  // namespace
}  // namespace keldrave::test
