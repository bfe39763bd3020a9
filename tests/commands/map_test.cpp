/*
 * Checks the commands for heroes, NPCs, camera, tiles and map snapshots, above all how they treat
 * numbers out of range. Depending on the command these are clamped, reduced, refused or kept, and
 * the expected values record which. Tiles are 20 pixels wide, and directions are 0 up, 1 right, 2
 * down and 3 left. An NPC is named by its definition number, meaning its first visible instance,
 * or by -1 - instance. Where the picture matters, a pixel is compared after the script has run.
 */
#include "commands/scripted_play.h"
#include "world/state/npcs.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using builder::default_tile_color;

TEST(HeroCommands, PlacingTurningAndWalking) {
    GameBuilder game;
    game.map(0).walls.set({3, 2}, builder::wall::solid);
    ScriptedPlay play(game);
    // Positions are clamped to the map, 16 by 10 tiles, and 59 / 20 puts hero 1 in row 2, beside
    // the wall. A wall check does not reduce its direction: 5 finds nothing although 1 does.
    // Setting a direction drops the sign and takes the rest modulo 4, so -5 becomes 1.
    play.run({
        {cmd::set_hero_position(3, 99, -1)},
        {cmd::hero_x(3), 15},
        {cmd::hero_pixel_y(3), 0},
        {cmd::put_hero(1, 47, 59)},
        {cmd::hero_pixel_x(1), 47},
        {cmd::hero_y(1), 2},
        {cmd::hero_x(4), 0},
        {cmd::check_hero_wall(1, 1), 1},
        {cmd::check_hero_wall(1, 2), 0},
        {cmd::check_hero_wall(1, 5), 0},
        {cmd::set_hero_direction(0, -5)},
        {cmd::hero_direction(0), 1},
        {cmd::set_hero_frame(0, 9)},
        {cmd::hero_frame(0), 1},
        {cmd::set_hero_z(9, 6)},
        {cmd::set_hero_speed(2, 99)},
        {cmd::set_hero_position(0, 8, 8)},
    });
    // A hero has five entries in the trail. Placing the leader fills entries 0 to 4 and must leave
    // entry 5, where hero 1 starts. Hero 9 was clamped to 3, hence entry 15.
    EXPECT_EQ(trail_position(4), (Point{160, 160}));
    EXPECT_EQ(trail_position(5), (Point{47, 59}));
    EXPECT_EQ(cat_z[15], 6);
    EXPECT_EQ(hero_speed[2], 20);
    play.run({
        {cmd::walk_hero(0, 3, 2)},
        {cmd::hero_moving(0), 1},
        {cmd::wait_for_hero(0)},
        {cmd::walk_hero(0, 0, 1)},
        {cmd::wait_for_all()},
        {cmd::walk_hero(0, 4, 1)},
        {cmd::hero_moving(0), 0},
    });
    // From (160, 160) two tiles left and one up. Direction 4 must not move the hero.
    EXPECT_EQ(play.position(), (Point{120, 140}));
}

// Only the frame that is drawn takes the direction modulo 4: left for 7, -1 and the highest number,
// up for the lowest.
TEST(HeroCommands, AWalkKeepsADirectionBeyondTheFourAsGiven) {
    ScriptedPlay play;
    // A direction has two frames, so left, direction 3, starts at frame 6.
    const int facing_up = builder::default_sprite_colors()[builder::default_frame_value(0)];
    const int facing_left = builder::default_sprite_colors()[builder::default_frame_value(6)];
    play.run({
        {cmd::walk_hero(0, 7, 1)},
        {cmd::hero_direction(0), 7},
        {cmd::hero_moving(0), 0},
    });
    play.wait_frames(1);
    EXPECT_EQ(play.pixel(110, 110), facing_left);
    // In contrast to a walk, set_hero_direction stores the reduced number, 3 for 7.
    play.run({
        {cmd::walk_hero(0, -1, 1)},
        {cmd::hero_direction(0), -1},
        {cmd::set_hero_direction(0, 7)},
        {cmd::hero_direction(0), 3},
    });
    play.wait_frames(1);
    EXPECT_EQ(play.pixel(110, 110), facing_left);
    for (const auto& [direction, colour] : {std::pair(highest, facing_left), {lowest, facing_up}}) {
        play.run({
            {cmd::walk_hero(0, direction, 1)},
            {cmd::hero_direction(0), direction},
        });
        play.wait_frames(1);
        EXPECT_EQ(play.pixel(110, 110), colour) << direction;
    }
}

// The tile ahead of the leader is found the same way: 7 and -1 face left, towards the speaker.
TEST(HeroCommands, TheUseKeyFindsTheNpcAheadOfADirectionBeyondTheFour) {
    GameBuilder game;
    game.map(0).add_npc({4, 5}, {.text_box = 1});
    game.box(1).lines = {"Here."};
    for (const int direction : {7, -1}) {
        // A new game for each direction, so that the box of the first is not still open.
        ScriptedPlay play(game);
        play.run({{cmd::walk_hero(0, direction, 1)}, {cmd::hero_direction(0), direction}});
        play.use();
        EXPECT_TRUE(play.wait_for_box(5)) << direction;
        EXPECT_EQ(play.box(), 1) << direction;
    }
}

// Instances 0, 1 and 2 are of definition 0, and 3 is a hidden one of definition 1.
GameBuilder four_npcs() {
    GameBuilder game;
    game.map(0).npc(0) = {.script_argument = 12};
    game.map(0).npc(1) = {.appears_if = 5};
    // The order of placing decides the instance numbers that the tests rely on.
    game.map(0).place(0, {1, 1}).place(0, {2, 3}).place(0, {2, 3}).place(1, {2, 3});
    return game;
}

TEST(NpcCommands, OneNpc) {
    ScriptedPlay play(four_npcs());
    // -4 names instance 3, which can be read although it is hidden, while definition 1 finds no
    // visible instance. The number of an extra word is taken as a remainder by 2 that keeps its
    // sign: 3 gives 1, the first word, -2 gives 0, the second, and -1 stays -1, which stores
    // nothing and reads 0.
    play.run({
        {cmd::npc_y(-4), 3},
        {cmd::npc_y(1), 0},
        {cmd::put_npc(0, 45, 999)},
        {cmd::npc_pixel_x(-1), 45},
        {cmd::npc_pixel_y(-1), 180},
        {cmd::set_npc_position(0, 0, 7)},
        {cmd::check_npc_wall(0, 3), 1},
        {cmd::check_npc_wall(0, 1), 0},
        {cmd::set_npc_direction(0, -7)},
        {cmd::walk_npc(0, 4, 1)},
        {cmd::npc_direction(0), 3},
        {cmd::npc_standing(0), 1},
        {cmd::npc_standing(1), 0},
        {cmd::walk_npc(0, 1, 2)},
        {cmd::npc_moving(0), 1},
        {cmd::npc_standing(0), 0},
        {cmd::wait_for_npc(0)},
        {cmd::npc_x(0), 2},
        {cmd::npc_direction(0), 1},
        {cmd::set_npc_frame(0, 5)},
        {cmd::npc_frame(0), 1},
        {cmd::set_npc_extra(0, 1, 11)},
        {cmd::set_npc_extra(0, 2, 22)},
        {cmd::set_npc_extra(0, -1, 33)},
        {cmd::get_npc_extra(0, 3), 11},
        {cmd::get_npc_extra(0, -2), 22},
        {cmd::get_npc_extra(0, -1), 0},
    });
    // Snapshots store the two words in their places.
    EXPECT_EQ(npc_insts[0].extra1, 11);
    EXPECT_EQ(npc_insts[0].extra2, 22);
}

TEST(NpcCommands, SearchingCreatingAndRedefining) {
    GameBuilder game = four_npcs();
    game.sprite(builder::SpriteKind::walkabout, 1).frames = {builder::Grid::filled(1)};
    game.palette(1).colors[1] = 77;
    ScriptedPlay play(game);
    // With -1 as its last argument a search yields the number of NPCs found, otherwise the
    // reference of the one at that index. Instance 0 covers the pixels 20 to 39. Definition 36 and
    // picture 2 are refused, being one beyond the last. Changing a definition through an instance,
    // here -4, changes it for all that use it.
    play.run({
        {cmd::npc_reference(0, 1), -2},
        {cmd::npc_reference(0, 3), 0},
        {cmd::npc_reference(-2, 0), 0},
        {cmd::count_npcs(0), 3},
        {cmd::count_npcs(1), 0},
        {cmd::npc_at_tile(2, 3, -1), 2},
        {cmd::npc_at_tile(2, 3, 1), -3},
        {cmd::npc_at_tile(2, 3, 2), 0},
        {cmd::npc_at_pixel(39, 20, 0), -1},
        {cmd::npc_at_pixel(40, 20, -1), 0},
        {cmd::npc_at_pixel(20, 19, -1), 0},
        {cmd::get_npc_definition(-4), 1},
        {cmd::get_npc_definition(1), -1},
        {cmd::change_npc_definition(-2, 36)},
        {cmd::change_npc_definition(-3, 35)},
        {cmd::count_npcs(0), 2},
        {cmd::destroy_npc(-2)},
        {cmd::read_npc(-2, 13), 0},
        {cmd::read_npc(-1, 13), 12},
        {cmd::alter_npc(-4, 13, 8)},
        {cmd::read_npc(1, 13), 8},
        {cmd::alter_npc(0, 0, 1)},
        {cmd::alter_npc(0, 0, 2)},
        {cmd::alter_npc(0, 1, 1)},
        {cmd::read_npc(0, 0), 1},
    });
    EXPECT_EQ(play.pixel(30, 30), 77);
    // There are 300 instances, and new ones are taken from the end. Instances 0, 2, 3 and 299 are
    // in use, so 295 more leave just instance 1, freed by destroy_npc above. It comes back as -2,
    // and the next request yields 0.
    play.run({
        {cmd::create_npc(36, 1, 1, 0), 0},
        {cmd::create_npc(2, 99, 4, -1), -300},
        {cmd::npc_x(2), 15},
        {cmd::npc_direction(2), 1},
        {for_(local_var(0), 1, 295, {cmd::create_npc(2, 1, 1, 0)})},
        {cmd::create_npc(2, 1, 1, 0), -2},
        {cmd::create_npc(2, 1, 1, 0), 0},
    });
}

TEST(NpcCommands, AFieldOutsideTheDefinitionIsLoggedAndLeftAlone) {
    ScriptedPlay play(four_npcs());
    // Fields run from 0 to 14. A missing definition, 36, is passed over before the field is looked
    // at, so it logs nothing.
    play.run({
        {cmd::alter_npc(0, 15, 9)},
        {cmd::alter_npc(-1, -1, 4)},
        {cmd::read_npc(-1, 15), 0},
        {cmd::read_npc(0, -1), 0},
        {cmd::alter_npc(36, 15, 9)},
        {cmd::read_npc(-2, 13), 12},
        {cmd::read_npc(36, 15), 0},
    });
    EXPECT_THAT(play.log(), ElementsAre("Attempt to write NPC data out-of-range. offset=15 value=9",
                                        "Attempt to write NPC data out-of-range. offset=-1 value=4",
                                        "Attempt to read NPC data out-of-range. offset=15",
                                        "Attempt to read NPC data out-of-range. offset=-1"));
}

TEST(ViewCommands, TheCamera) {
    GameBuilder game = four_npcs();
    game.map(0).width = game.map(0).height = 40;
    // The map is 800 pixels wide and the screen 320, so x ends at 480. Direction 9 is clamped to
    // 3, left. General word 47 counts the steps, with halves rounded to even: 20 / 8 gives 2 and
    // 60 / 8 gives 8. Focusing centres the tile: 20 * 20 - 150 = 250.
    ScriptedPlay(game).run({
        {cmd::put_camera(9999, 30)},     {cmd::camera_x(), 480},
        {cmd::pan_camera(9, 2, 0)},      {cmd::read_general(47), 40},
        {cmd::wait_for_camera()},        {cmd::camera_x(), 440},
        {cmd::pan_camera(2, 1, 8)},      {cmd::read_general(47), 2},
        {cmd::pan_camera(2, 3, 8)},      {cmd::read_general(47), 8},
        {cmd::focus_camera(20, 10, -7)}, {cmd::wait_for_camera()},
        {cmd::camera_x(), 250},          {cmd::camera_y(), 110},
        {cmd::camera_follows_hero(9)},   {cmd::camera_follows_npc(1)},
        {cmd::read_general(46), 15},     {cmd::camera_follows_npc(-3)},
        {cmd::read_general(45), 1},      {cmd::read_general(46), 2},
    });
}

TEST(ViewCommands, ABackdropOutlastsAChangeOfTileSet) {
    GameBuilder game;
    game.backdrop(1).picture = builder::Grid::filled(33);
    game.tileset(2);
    ScriptedPlay play(game);
    // Backdrop 9 is clamped to the last one, 1, whose pixels are 33.
    play.run({{cmd::show_backdrop(9)}, {cmd::load_tileset(1)}});
    EXPECT_EQ(play.pixel(0, 0), 33);
    play.run({{cmd::change_tileset(2, 0)}});
    EXPECT_EQ(play.pixel(0, 0), 33);
    play.run({{cmd::hide_backdrop()}});
    EXPECT_EQ(play.pixel(0, 0), default_tile_color(0));
}

TEST(TileCommands, PlacesAreClampedAndTheLayerIsOptional) {
    ScriptedPlay play;
    // The first write lands on tile (15, 9) of layer 2 as 255, since place, layer and value are
    // all clamped.
    play.run({
        {cmd::map_width(), 16},
        {cmd::map_height(), 10},
        {cmd::write_map_tile(99, 99, 300, 9)},
        {cmd::write_map_tile(-5, 0, 7)},
        {cmd::read_map_tile(16, 9, 2), 255},
        {cmd::read_map_tile(0, -1), 7},
        {cmd::write_pass_tile(99, 3, 300)},
        {cmd::read_pass_tile(15, 3), 255},
        // A command without optional arguments takes the 6 that the call before it left behind.
        {cmd::unused_14(0, 0, 6)},
        {cmd::write_pass_tile(1, 1)},
        {cmd::read_pass_tile(1, 1), 6},
    });
    EXPECT_EQ(play.pixel(0, 0), default_tile_color(7));
}

TEST(TileCommands, TileSetsAndTheirAnimation) {
    GameBuilder game;
    game.tileset(3);
    game.tileset(1).animations[1].first_tile = 40;
    game.map(0).layer_tilesets[2] = 1;
    // Puts the sets of the three layers into one number, layer 0 as the hundreds.
    const Expr sets =
        cmd::layer_tileset(0) * 100 + cmd::layer_tileset(1) * 10 + cmd::layer_tileset(2);
    // Layer 2 has a set of its own, so loading without a layer passes it by, and -1 restores the
    // map's sets only when no layer is given. Tile 209 is the second of the animation that begins
    // at 208, hence 40 + 1. An offset wraps at 160, so 170 becomes 10. The last change takes away
    // layer 2's own set, and it follows the map's new default, 3.
    ScriptedPlay(game).run({
        {cmd::load_tileset(2)},
        {cmd::load_tileset(4)},
        {sets, 221},
        {cmd::load_tileset(3, 1)},
        {cmd::load_tileset(-1, 1)},
        {sets, 231},
        {cmd::load_tileset(-1)},
        {sets, 1},
        {cmd::animation_start_tile(209, 2), 41},
        {cmd::animation_start_tile(209), 1},
        {cmd::animation_start_tile(159), 159},
        {cmd::animation_start_tile(256, 2), 0},
        {cmd::set_animation_offset(1, 170, 2)},
        {cmd::set_animation_offset(1, 5)},
        {cmd::get_animation_offset(1, 2), 10},
        {cmd::get_animation_offset(1), 5},
        {cmd::change_tileset(2, 1)},
        {cmd::change_tileset(3, -1)},
        {cmd::get_animation_offset(1, 2), 10},
        {cmd::change_tileset(-1, 2)},
        {sets, 323},
        {cmd::read_map_header(0), 3},
    });
}

TEST(SnapshotCommands, SavingLoadingResettingAndDeleting) {
    constexpr int tiles = 8;
    const Expr corner = cmd::read_map_tile(0, 0);
    // Slot 30 is empty, and loading it changes nothing. Slot -1 belongs to the map: once its state
    // is deleted, loading it brings back the tiles of the game itself.
    ScriptedPlay().run({
        {cmd::write_map_tile(0, 0, 1)},
        {cmd::save_map_state(tiles, 31)},
        {cmd::write_map_tile(0, 0, 2)},
        {cmd::save_map_state(tiles, -1)},
        {cmd::load_map_state(tiles, 30)},
        {corner, 2},
        {cmd::load_map_state(tiles, 31)},
        {corner, 1},
        {cmd::reset_map_state(tiles)},
        {corner, 0},
        {cmd::load_map_state(tiles, -1)},
        {corner, 2},
        {cmd::delete_map_state(tiles)},
        {cmd::load_map_state(tiles, -1)},
        {corner, 0},
    });
}

TEST(SnapshotCommands, PicturesAndTileSetsFollowWhatIsLoaded) {
    GameBuilder game = four_npcs();
    game.sprite(builder::SpriteKind::walkabout, 1).frames = {builder::Grid::filled(1)};
    game.tileset(1);
    constexpr int header_and_definitions = 5;
    ScriptedPlay play(game);
    // Taken before the script changes the picture of definition 0, for comparison after the reset.
    const int own_color = play.pixel(30, 30);
    play.run({
        {cmd::alter_npc(0, 0, 1)},
        {cmd::change_tileset(1, -1)},
        {cmd::save_map_state(header_and_definitions, 0)},
        {cmd::reset_map_state(header_and_definitions)},
        {cmd::layer_tileset(0), 0},
    });
    EXPECT_EQ(play.pixel(30, 30), own_color);
    play.run({{cmd::load_map_state(header_and_definitions, 0)}, {cmd::layer_tileset(0), 1}});
    EXPECT_EQ(play.pixel(30, 30), 25);
}

}  // namespace
}  // namespace keldrave::test
