/*
 * Checks the map arithmetic directly on the globals, without a running game: walls, edges, walker
 * steps, the trail, NPC references and the camera. Where a map is needed, use_map lays out an
 * empty one, and the calls under test then work from its size, edge mode and pass bits. A walker's
 * xgo and ygo hold the pixels still to go with the sign reversed, so a negative xgo moves right.
 * Tiles are 20 pixels and the screen is 320 by 200, which the expected edge positions follow from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/tile_map_file.h"
#include "support/printing.h"
#include "world/map/camera.h"
#include "world/map/edges.h"
#include "world/map/walls.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using enum Direction;

void use_map(int width, int height, EdgeMode edge = EdgeMode::crop) {
    map_tiles = init_tile_map(width, height, map_layer_count);
    pass_map = init_tile_map(width, height, pass_layer_count);
    gmap[MapWord::edge_mode] = to_int(edge);
}

TEST(Walls, StopAStepFromEitherSideButOnlyAtItsStart) {
    use_map(10, 10);
    write_pass_tile(pass_map, 4, 4, to_int(PassBit::east_wall) | to_int(PassBit::north_wall));
    EXPECT_TRUE(wall_blocks({4, 4}, right));
    EXPECT_TRUE(wall_blocks({5, 4}, left));
    EXPECT_TRUE(wall_blocks({4, 3}, down));
    EXPECT_FALSE(wall_blocks({3, 4}, right));
    EXPECT_FALSE(wall_blocks({4, 5}, up));
    // -40 is two tiles right, stopped by the east wall, and -20 is one tile down, which is open.
    // In the next call the walker is partway through a tile, so the same walls do not stop it.
    EXPECT_EQ(check_walls({4, 4}, {-40, -20}), (Step{0, -20}));
    EXPECT_EQ(check_walls({4, 4}, {-10, 10}), (Step{-10, 10}));
}

TEST(Walls, TheEdgeIsAWallUnlessTheMapWraps) {
    use_map(10, 10);
    EXPECT_TRUE(wall_blocks({0, 0}, up));
    EXPECT_TRUE(wall_blocks({9, 0}, right));
    use_map(10, 10, EdgeMode::wrap);
    // Up from row 0 leads to row 9 on a wrapping map, so this wall blocks the step from the far
    // side of the seam.
    write_pass_tile(pass_map, 0, 9, to_int(PassBit::south_wall));
    EXPECT_TRUE(wall_blocks({0, 0}, up));
    EXPECT_FALSE(wall_blocks({9, 0}, right));
}

TEST(Walls, VehicleRulesTestTheTwoBits) {
    // For no bit, A, B and both.
    const char* const expected[] = {"----", "-x-x", "--xx", "---x", "-xxx",
                                    "x-x-", "xx--", "x---", "xxxx", "----"};
    // Bit 16 is A and 32 is B. Rule 4, for example, gives -xxx: free without either, blocked by A,
    // B or both. The low bits, 15, are set throughout and must not count.
    for (int rule = 0; rule < 10; ++rule) {
        std::string found;
        for (const int bits : {0, 16, 32, 48}) {
            found += vehicle_blocks(VehicleRule{rule}, bits | 15, false) ? 'x' : '-';
        }
        EXPECT_EQ(found, expected[rule]) << rule;
    }
    EXPECT_TRUE(vehicle_blocks(VehicleRule::unset, 0, true));
}

TEST(Edges, HoldOrWrapAWalker) {
    NPCInst npc = {.x = 185, .y = -1, .xgo = -15, .ygo = 19};
    use_map(10, 10, EdgeMode::wrap);
    EXPECT_FALSE(apply_map_edges(npc_walker(npc)));
    // Only y lies outside 0 to 199 and gains 200. Wrapping keeps the rest of the step, while the
    // cropped map below stops the walker at 200 - 20 = 180 and drops it.
    EXPECT_EQ(npc, (NPCInst{.x = 185, .y = 199, .xgo = -15, .ygo = 19}));
    EXPECT_EQ(wrap_or_clamp({-1, 12}, 1), (Point{9, 2}));
    use_map(10, 10);
    EXPECT_TRUE(apply_map_edges(npc_walker(npc)));
    EXPECT_EQ(npc, (NPCInst{.x = 180, .y = 180}));
    EXPECT_EQ(wrap_or_clamp({-1, 999}, tile_size), (Point{0, 180}));
}

TEST(Edges, WalkersMeetAcrossTheSeam) {
    NPCInst leaving = {.x = 0, .y = 40, .xgo = 60};
    NPCInst standing = {.x = 180, .y = 40};
    use_map(10, 10, EdgeMode::wrap);
    // Of the 60 pixels to go left, only the next tile counts: 0 - 20 wraps to 180, where the other
    // one stands.
    EXPECT_TRUE(same_tile_target(npc_walker(leaving), npc_walker(standing)));
    // Across the seam 190 lies at -10, so it is 15 pixels from 5, and a distance of 20 still
    // touches. 170 lies at -30, which is 35 away.
    EXPECT_TRUE(within_touch({5, 0}, {190, 20}));
    EXPECT_FALSE(within_touch({5, 0}, {170, 0}));
    use_map(10, 10);
    EXPECT_FALSE(same_tile_target(npc_walker(leaving), npc_walker(standing)));
    EXPECT_FALSE(within_touch({5, 0}, {190, 0}));
    EXPECT_FALSE(within_touch({0, 0}, {20, 21}));
}

TEST(Walkers, EverySpeedStopsOnEveryTile) {
    for (int speed = 1; speed <= 70; ++speed) {
        NPCInst npc = {.xgo = -40};
        bool stood_on_first_tile = false;
        int ticks = 0;
        // The limit of 200 ends the loop for a walker that never arrives; speed 1 needs 120 ticks.
        for (; npc.xgo != 0 && ticks < 200; ++ticks) {
            tick_phase = ticks % tick_phase_count;
            npc_walker(npc).advance(speed);
            stood_on_first_tile |= npc.x == 20;
        }
        EXPECT_EQ(npc.x, 40) << speed;
        EXPECT_TRUE(stood_on_first_tile) << speed;
        // A walker covers a third of its speed per tick, so 40 pixels at speed 5 take 120 / 5 = 24
        // ticks. Speeds that do not divide a tile are held only to stopping on the tiles.
        if (20 % speed == 0) {
            EXPECT_EQ(ticks, 120 / speed) << speed;
        }
    }
}

TEST(Trail, IsRebuiltFromRoundedPoints) {
    cat_x = {0, 9, 9, 9, 9, 20, 9, 9, 9, 9, 30, 9, 9, 9, 9, 10};
    cat_dir[5] = left;
    interpolate_trail();
    // Points 0, 5, 10 and 15 are kept and those between are filled in quarter steps without
    // fractions: 10 / 4 gives 2, so 20 is followed by 22, 24, 26, 28 and then 30.
    EXPECT_THAT(cat_x, ElementsAre(0, 5, 10, 15, 20, 20, 22, 24, 26, 28, 30, 25, 20, 15, 10, 10));
    EXPECT_EQ(cat_dir[9], left);
    EXPECT_EQ(cat_dir[10], up);
}

TEST(NpcReferences, NameAnInstanceOrAShownCopy) {
    // An id is the NPC number plus one, and negative here for a copy that is not shown, so NPC 5
    // is found at 4 and 299 but not at 2. A negative reference names the instance itself: -3 is
    // index 2.
    npc_insts[2].id = -6;
    npc_insts[4].id = npc_insts[299].id = 6;
    EXPECT_EQ(npc_ref(5), 4);
    EXPECT_EQ(npc_ref(5, 1), 299);
    EXPECT_EQ(npc_ref(-3), 2);
    EXPECT_EQ(npc_ref(-300), 299);
    for (const int reference : {-301, 0, 36}) EXPECT_FALSE(npc_ref(reference)) << reference;
    EXPECT_FALSE(npc_ref(5, 2));
}

TEST(Camera, IsHeldOrWrappedByTheEdgeMode) {
    struct Case {
        Point size;
        EdgeMode edge;
        Point from, to;
    };
    // On the narrow map the right limit, 200 - 320 = -120, lies left of 0, so -50 is past it and
    // goes to -120, while -130 is not and is raised to 0. When wrapping, the camera plus 160 stays
    // within the map on both axes: 139 + 160 = 299 fits into 300, but 140 does not and becomes
    // -160.
    for (const Case& c : std::initializer_list<Case>{
             {{20, 15}, EdgeMode::crop, {150, 190}, {80, 100}},
             {{10, 15}, EdgeMode::crop, {-50, -1}, {-120, 0}},
             {{10, 15}, EdgeMode::crop, {-130, 7}, {0, 7}},
             {{20, 15}, EdgeMode::wrap, {-170, 140}, {230, -160}},
             {{20, 15}, EdgeMode::wrap, {250, 139}, {-150, 139}},
             {{20, 15}, EdgeMode::outside_tile, {-500, 900}, {-500, 900}}}) {
        use_map(c.size.x, c.size.y, c.edge);
        camera_x = c.from.x;
        camera_y = c.from.y;
        limit_camera();
        EXPECT_EQ((Point{camera_x, camera_y}), c.to) << c.from.x;
    }
}

std::vector<int> camera_path() {
    std::vector<int> path;
    // The cap of 20 steps ends the loop for a camera that would not stop.
    while (camera_is_moving() && path.size() < 20) {
        update_camera();
        path.push_back(camera_x);
    }
    return path;
}

TEST(Camera, PansAndGlidesEndOnTimeOrAtTheEdge) {
    use_map(20, 15);
    set_camera_mode(CameraMode::glide);
    gen[Gen::camera_target_x] = 33;
    gen[Gen::camera_speed_x] = gen[Gen::camera_speed_y] = 10;
    EXPECT_THAT(camera_path(), ElementsAre(10, 20, 30, 33));

    set_camera_mode(CameraMode::glide);
    gen[Gen::camera_target_x] = 500;
    gen[Gen::camera_speed_x] = 30;
    // The target is 500, but the edge holds the camera at 400 - 320 = 80, and that ends the glide.
    EXPECT_THAT(camera_path(), ElementsAre(63, 80));

    start_camera_pan(left);
    gen[Gen::camera_pan_ticks] = 2;
    EXPECT_THAT(camera_path(), ElementsAre(75, 70));

    start_camera_pan(right);
    gen[Gen::camera_pan_ticks] = 9;
    // The pan ends early, at the first step that no longer moves the camera, hence the second 80.
    EXPECT_THAT(camera_path(), ElementsAre(75, 80, 80));
}

TEST(Camera, SeesWalkersWithinItsMarginsAndAcrossTheSeam) {
    use_map(20, 15);
    camera_x = 230;
    // 570 - 230 = 340 is 20 past the right side of the screen and still counts as seen.
    EXPECT_EQ(map_to_screen({570, -20}), (Point{340, -20}));
    EXPECT_FALSE(map_to_screen({300, 201}));
    EXPECT_FALSE(map_to_screen({10, 0}));
    use_map(20, 15, EdgeMode::wrap);
    // The nearest copy of the walker is used: 10 + 400 - 230 = 180 and 290 - 300 = -10.
    EXPECT_EQ(map_to_screen({10, 290}), (Point{180, -10}));
}

}  // namespace
}  // namespace keldrave::test
