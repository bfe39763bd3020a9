/*
 * Checks what the map screen draws, and in which order, by reading single pixels and by finding
 * texts. Default pictures have a colour of their own for each frame or tile, so one pixel tells
 * which of several things lies on top. Most tests start a small built game, change the live state
 * directly and look again one frame later. The leader starts on tile (5, 5), which covers pixels
 * 100 to 119 both ways, so (110, 110) lies in the middle of the leader.
 */
#include <gtest/gtest.h>

#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/tilesets.h"
#include "gamebuilder/commands.h"
#include "party/screens/joining.h"
#include "party/walking_pictures.h"
#include "script/instances.h"
#include "script/plot_strings.h"
#include "support/play.h"
#include "world/events/text_boxes.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/ride.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::default_tile_color;
using builder::Grid;

// Of a default picture's frame.
int frame_color(int frame) {
    // Frames come in pairs for each direction: 0 is up, 4 is down and 6 is left in these tests.
    // The frame's value is an index into the picture's colours, which give the colour on screen.
    return builder::default_sprite_colors()[builder::default_frame_value(frame)];
}

int next_frames_pixel(Play& play, int x, int y) {
    // A change made to the state directly reaches the picture with the next frame, so reading
    // without the wait would give the old one.
    play.wait_frames(1);
    return play.pixel(x, y);
}

TEST(MapScreen, StacksOverheadTilesLayersPartyAndNpcs) {
    GameBuilder game;
    // Everything is piled on the leader's own tile. From here each step removes or reorders one
    // thing, so the order of the steps matters: the overhead tile stays suspended from its first
    // change on.
    game.map(0).set({5, 5},
                    {.tile = 1, .walls = builder::wall::overhead, .middle_tile = 2, .top_tile = 3});
    game.map(0).add_npc({5, 5}, {}, builder::Facing::left);
    Play play(game);
    const auto on_top = [&] { return next_frames_pixel(play, 110, 110); };
    EXPECT_EQ(on_top(), default_tile_color(1));
    set_suspended(Suspend::overhead_layer, true);
    EXPECT_EQ(on_top(), default_tile_color(3));
    // With the value 1 the top tile is gone but the middle one still counts, as the check for tile
    // 2 shows; with 0 neither is drawn.
    gmap[MapWord::layer_bits] = 1;
    EXPECT_EQ(on_top(), frame_color(4));
    gmap[MapWord::drawing_order] = 1;
    EXPECT_EQ(on_top(), frame_color(6));
    play.tap(Key::grave);
    npc_insts[0].walk_frame = 2;
    EXPECT_EQ(on_top(), frame_color(7));
    // The walkers cover rows 100 to 119. A shift of 11 bares row 110, which a shift down by 10
    // would still cover, and the middle tile appears.
    gmap[MapWord::walker_y_offset] = 11;
    EXPECT_EQ(on_top(), default_tile_color(2));
    gmap[MapWord::layer_bits] = 0;
    EXPECT_EQ(on_top(), default_tile_color(1));
}

TEST(MapScreen, LowerHeroesCoverHigherOnesAndTheLeaderWinsATie) {
    GameBuilder game;
    game.general.caterpillar = true;
    Play play(game);
    join_hero(1, 3);
    reload_party_sprites();
    // Entry 5 of the trail is the second walker's place. Both heroes use the default picture, so
    // turning this one up gives it frame 0 against the leader's 4.
    cat_dir[5] = Direction::up;
    EXPECT_EQ(next_frames_pixel(play, 110, 110), frame_color(4));
    // One pixel is enough: at 101 the second hero stands lower than the leader at 100 and is drawn
    // later.
    cat_y[5] = 101;
    EXPECT_EQ(next_frames_pixel(play, 110, 110), frame_color(0));
    set_option(GameOption::caterpillar_party, false);
    EXPECT_EQ(next_frames_pixel(play, 110, 110), frame_color(4));
}

TEST(MapScreen, AFlyingVehicleHidesThePartyAndCastsAShadow) {
    GameBuilder game;
    game.sprite(builder::SpriteKind::walkabout, 1).frames = {Grid::filled(1)};
    game.map(0).add_npc({5, 6}, {.picture = 1, .vehicle = 0});
    game.vehicle(0).height = 30;
    Play play(game);
    // The vehicle is on tile (5, 6), right in front of the leader, who boards it. The wait leaves
    // time for boarding and for rising to the full height.
    play.use();
    play.wait_frames(30);
    // Tile row 6 starts at y = 120, so a height of 30 puts the top row of the picture at 90. The
    // shadow stays on the ground, from row 134 of the same tile on.
    EXPECT_EQ(play.pixel(110, 90), 25);
    EXPECT_EQ(play.pixel(105, 134), ui_colors[UiColor::shadow]);
    EXPECT_EQ(play.pixel(105, 133), default_tile_color(0));
    // With these two bits set the leader is drawn at the vehicle's height and the shadow is gone.
    vehicle_state.vehicle.option_bits = 1 << 4 | 1 << 8;
    EXPECT_EQ(next_frames_pixel(play, 110, 90), frame_color(4));
    EXPECT_EQ(play.pixel(105, 134), default_tile_color(0));
}

TEST(MapScreen, ShowsTheOutsideTileAndAnimatesOnlyWhileItIsSeen) {
    GameBuilder game;
    game.map(0).edge = builder::Edge::outside_tile;
    game.map(0).outside_tile = 6;
    game.tileset(0).animations[0].steps = {{builder::TileStep::right, 1},
                                           {builder::TileStep::wait, 50}};
    Play play(game);
    // The map's left edge falls at x = 50 here: pixel 49 shows the outside tile and pixel 50 the
    // map's own.
    EXPECT_EQ(play.pixel(49, 50), default_tile_color(6));
    EXPECT_EQ(play.pixel(50, 50), default_tile_color(0));

    // A reference into the live tileset, so each check below reads the current offset, while
    // at_first keeps a copy.
    const int& offset = tilesets[0]->graphics.patterns[0].offset;
    const int at_first = offset;
    // Any backdrop covers the map, and tiles that nobody sees must stand still.
    gen[Gen::script_backdrop] = 1;
    play.wait_frames(12);
    EXPECT_EQ(offset, at_first);
    gen[Gen::script_backdrop] = 0;
    play.wait_frames(12);
    EXPECT_NE(offset, at_first);
}

TEST(MapScreen, TheBackdropAndTheWalkersOutlastEveryOtherScreen) {
    GameBuilder game;
    game.backdrop(1).picture = Grid::filled(77);
    game.shop(0) = {.buy = true, .sell = true};
    game.map(0).add_npc({1, 1}, {}, builder::Facing::left);
    // Each command is paired with the key that leads back to the map. The last one opens no screen
    // but replaces the tileset, for which the game is given a tileset 1 below.
    const std::pair<Expr, Key> screens[] = {{cmd::fight_formation(0), Key::space},
                                            {cmd::open_shop(0), Key::escape},
                                            {cmd::minimap_screen(), Key::escape},
                                            {cmd::save_screen(), Key::escape},
                                            {cmd::change_tileset(1, -1), Key::x}};
    game.tileset(1);
    std::vector<std::pair<int, Key>> visits;
    for (const auto& [opens, way_out] : screens) {
        // The scripts have to be added before the game is started, so their numbers are collected
        // here and used afterwards.
        visits.emplace_back(game.add_script({cmd::show_backdrop(1), opens}), way_out);
    }
    Play play(game);
    play.tap(Key::grave);  // NPCs too are now drawn from the packed pictures.

    for (const auto& [script, way_out] : visits) {
        SCOPED_TRACE(script);
        start_trigger(script, "test");
        play.wait_frames(1);
        play.tap_until(way_out, [] { return !any_script_runs(); });
        play.wait_for_map();
        // The backdrop is checked first because it hides the walkers. Once it is taken away, the
        // leader and the NPC on tile (1, 1) must still have their pictures.
        EXPECT_EQ(next_frames_pixel(play, 110, 110), 77);
        gen[Gen::script_backdrop] = 0;
        EXPECT_EQ(next_frames_pixel(play, 110, 110), frame_color(4));
        EXPECT_EQ(play.pixel(30, 30), frame_color(6));
    }
}

TEST(MapScreen, PlacesATextBoxAndItsChoicesByItsLook) {
    GameBuilder game;
    game.box(1) = {.lines = {"Well?"},
                   .choices = {{"Yes"}, {"Never"}},
                   .position = 10,
                   .shrink = 2,
                   .text_color = 99,
                   .style = 3,
                   .solid = true};
    game.box(2) = {.choices = {{"Yes"}, {"Never"}}, .position = 20, .hides_box = true};
    Play play(game);
    load_box_state(1);
    play.wait_for_box();
    play.save_picture("text_box");
    EXPECT_EQ(position_of("Well?"), (Point{8, 49}));
    EXPECT_EQ(color_of("Well?"), 99);
    // The top edge is at 4 * 10 + 4 = 44, and the shrunken box ends with its lower edge at 124.
    // Styles count from 0 and the colour functions from 1, so style 3 goes with 4.
    EXPECT_EQ(play.pixel(200, 44), box_edge_color(4));
    EXPECT_EQ(play.pixel(200, 123), box_fill_color(4));
    EXPECT_EQ(play.pixel(200, 124), box_edge_color(4));
    EXPECT_EQ(position_of("Never"), (Point{141, 145}));
    EXPECT_EQ(color_of("Never"), ui_colors[UiColor::menu_item]);

    load_box_state(2);
    // At position 20 the top edge would be at 4 * 20 + 4 = 84. The box is hidden, so the map shows
    // there, but its choices remain, now above that row instead of below the box.
    EXPECT_EQ(next_frames_pixel(play, 200, 84), default_tile_color(0));
    // Choices are centred on x = 161: "Never" is 40 pixels wide and starts at 141, "Yes" is 24
    // wide and starts at 149.
    EXPECT_EQ(position_of("Yes"), (Point{149, 23}));
}

TEST(MapScreen, DrawsTheVisiblePlotStrings) {
    Play play(GameBuilder{});
    // Bit 1 makes a string visible and bit 2 gives it a bar instead of an outline, so the third
    // string, with bit 2 alone, stays hidden. The outline takes one pixel, which moves the first
    // text to (11, 11).
    plot_strings[0] = {.text = "Outlined", .x = 10, .y = 10, .color = 5, .bits = 1};
    plot_strings[1] = {
        .text = "On a bar", .x = 10, .y = 30, .color = 5, .background = 6, .bits = 3};
    plot_strings[2] = {.text = "Hidden", .x = 10, .y = 50, .color = 5, .bits = 2};
    // This pixel lies in the third cell of "On a bar", x from 26 to 33, which is the blank: what
    // shows there is the bar.
    EXPECT_EQ(next_frames_pixel(play, 28, 33), 6);
    EXPECT_EQ(position_of("Outlined"), (Point{11, 11}));
    EXPECT_EQ(position_of("On a bar"), (Point{10, 30}));
    EXPECT_NOT_SHOWN("Hidden");
}

}  // namespace
}  // namespace keldrave::test
