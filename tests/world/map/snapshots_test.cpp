/*
 * Saves the live map state in parts, deletes or damages the saved parts, and checks which ones
 * come back on a load. The parts are the bits of a mask: 1 tileset, 2 npc instances, 4 npc
 * definitions, 8 tiles, 16 passability. change_everything() alters one value for each part and
 * changed_parts() sums up the bits of those found altered, so the two must agree on cells and
 * values. Both work on the globals of the running game, so a Play comes first in each test.
 */
#include "world/map/snapshots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/listing.h"
#include "data/map/map_header.h"
#include "data/map/tile_map_file.h"
#include "data/map/tilesets.h"
#include "support/play.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"

namespace keldrave::test {
namespace {

using builder::Memory;
using testing::ElementsAre;

// 1 + 2 + 4 + 8 + 16, the mask of all five parts.
constexpr int all_parts = 31;

// change_everything() points the map to tileset 1 and alters npc instance 0, so the game is built
// with both.
GameBuilder room_with_npc() {
    GameBuilder game;
    game.map(0).add_npc({8, 3});
    game.tileset(1);
    return game;
}

// Neither -70'000 nor 98'304 fits in 16 bits, so a snapshot that cut them short would show. For
// the tileset only the header word is written, while changed_parts() looks at tilesets[0]->set.
void change_everything() {
    gmap[MapWord::tileset] = 1;
    npc_insts[0].extra2 = -70'000;
    npc_defs[35].vehicle = 98'304;
    write_map_tile(map_tiles, 15, 9, 2, 7);
    write_pass_tile(pass_map, 15, 9, 16);
}

// The sum of the parts that are as change_everything() leaves them.
int changed_parts() {
    // With altered instances and tiles alone this gives 2 + 8 = 10.
    return (tilesets[0]->set == 1) + 2 * (npc_insts[0].extra2 == -70'000) +
           4 * (npc_defs[35].vehicle == 98'304) + 8 * (read_map_tile(map_tiles, 15, 9, 2) == 7) +
           16 * (read_pass_tile(pass_map, 15, 9) == 16);
}

TEST(Snapshots, EachPartIsSavedLoadedAndDeletedOnItsOwn) {
    Play play(room_with_npc());
    for (const int part : {1, 2, 4, 8, 16}) {
        change_everything();
        // The bit serves both as number and as mask of the snapshot, so snapshot 4 holds part 4
        // alone, in the state4_n.tmp measured below.
        save_map_state(part, part, SnapshotKind::state);
        // Saved afresh in each round, because the round before deleted one of its parts.
        save_map_state(0, all_parts, SnapshotKind::map);

        load_map_lumps(0, all_parts);
        EXPECT_EQ(changed_parts(), 0);
        // All parts are asked for but one was saved. The others must stay as load_map_lumps() left
        // them, so the sum is the single bit.
        load_map_state(part, all_parts, SnapshotKind::state, Fallback::keep);
        EXPECT_EQ(changed_parts(), part);

        delete_map_state(0, part);
        // The deleted part now comes from the map's own lumps and the rest from the snapshot:
        // without part 4 the sum is 31 - 4 = 27.
        load_map_state(0, all_parts, SnapshotKind::map, Fallback::map_lumps);
        EXPECT_EQ(changed_parts(), all_parts - part);
    }
    EXPECT_EQ(file_length(temp_dir / "state2_l.tmp"), 300 * 9 * 4);
    EXPECT_EQ(file_length(temp_dir / "state4_n.tmp"), 2160);

    // The two files that remain have the same extension as the snapshots and must outlive the
    // purge.
    purge_state_files();
    EXPECT_THAT(list_folder(temp_dir, "*.tmp", all_files), ElementsAre("dt1.tmp", "for.tmp"));
}

TEST(Snapshots, ALoadedGameStartsWithoutAny) {
    Play play(room_with_npc());
    change_everything();
    // If this snapshot of map 0 outlived the quick load, it could put the altered parts back.
    save_map_state(0, all_parts, SnapshotKind::map);
    play.quick_save();
    play.quick_load();
    EXPECT_EQ(changed_parts(), 0);
}

TEST(Snapshots, DamagedOnesDoNoHarm) {
    Play play(room_with_npc());
    // This snapshot is 30 tiles wide and the map 16, so its tiles must not be taken over.
    SaveTileMap(temp_dir / "map0_t.tmp", init_tile_map(30, 20, 3), 3);
    // The length is passed because the text holds zero bytes, at the first of which a plain
    // literal would end.
    const std::string two_instances("\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x63\0\0\0\7\0\0\0\x09", 25);
    replace_file(temp_dir / "map0_l.tmp", two_instances);
    load_map_state(0, all_parts, SnapshotKind::map, Fallback::map_lumps);
    EXPECT_EQ(map_tiles.width, 16);
    EXPECT_EQ(npc_insts[0], (NPCInst{.x = 1, .direction = Direction::left, .walk_frame = 1}));
}

// Walks out of map 0 and back, and checks which altered parts are still there. A remembered group
// needs no script to save it. A group that loads a snapshot comes back only if a script saved one,
// and the tileset with it: 1 + 2 + 4 in the third case, where the tiles are always fresh.
TEST(Snapshots, TheHeaderSaysWhatAMapRemembers) {
    struct Case {
        Memory npcs, tiles;
        bool saved_by_script;
        int remembered;
    };
    for (const Case& c : std::initializer_list<Case>{
             {Memory::remember, Memory::load_snapshot, false, 2 + 4},
             {Memory::load_snapshot, Memory::remember, false, 8 + 16},
             {Memory::load_snapshot, Memory::always_fresh, true, 1 + 2 + 4},
             {Memory::always_fresh, Memory::load_snapshot, true, 1 + 8 + 16}}) {
        GameBuilder game = room_with_npc();
        game.map(0).npc_memory = c.npcs;
        game.map(0).tile_memory = c.tiles;
        // The hero starts on tile {5, 5} and arrives on {2, 2}, so one step to the right leads to
        // map 1 and another one back.
        game.map(0).door(0, {6, 5}).link({.to_map = 1});
        game.map(1).door(0, {2, 2});
        game.map(1).door(1, {3, 2}).link({.to_map = 0});
        Play play(game);
        change_everything();
        if (c.saved_by_script) save_map_state(0, all_parts, SnapshotKind::map);
        play.step(Direction::right);
        EXPECT_EQ(changed_parts(), 0);
        play.step(Direction::right);
        EXPECT_EQ(changed_parts(), c.remembered);
    }
}

}  // namespace
}  // namespace keldrave::test
