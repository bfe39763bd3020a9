// The game builder and the loaders share no code, so reading one's bytes with the other checks
// both.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/game_paths.h"
#include "core/video/page_file.h"
#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"
#include "core/video/ui_colors.h"
#include "data/color/palettes.h"
#include "data/combat/attacks.h"
#include "data/combat/enemies.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/general/script_names.h"
#include "data/map/doors.h"
#include "data/map/formation_sets.h"
#include "data/map/map_header.h"
#include "data/map/map_lumps.h"
#include "data/map/npcs.h"
#include "data/map/tile_animation.h"
#include "data/map/tile_map_file.h"
#include "data/map/vehicles.h"
#include "data/party/heroes.h"
#include "data/party/items.h"
#include "data/party/shops.h"
#include "data/text/global_texts.h"
#include "data/text/menus.h"
#include "data/text/names.h"
#include "data/text/text_boxes.h"
#include "data/upgrade/upgrade.h"
#include "support/files.h"
#include "support/open_game.h"
#include "support/printing.h"

namespace keldrave {
namespace {

namespace b = builder;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A test describes a game in the builder's terms, has open_game put it in place, and then compares
// what the loaders return. The order matters: the loaders read what was there when the game was
// opened, so the description must be finished before that call. Many numbers in the tests differ
// from their neighbours, so that a value read from the wrong place doesn't pass by chance.
class BuiltGame : public testing::Test {
protected:
    // A loader that can't make sense of something may still return a plausible value, so a test
    // also fails when anything was written to the log.
    void TearDown() override { EXPECT_THAT(test::log_lines(), IsEmpty()); }

    // Gives record n the nth flag alone, and expects the loader to find just that one.
    template <typename Record, typename Flag, typename Has>
    void expect_flags(Record& (b::GameBuilder::*record)(int),
                      const std::vector<std::pair<bool Record::*, Flag>>& flags, Has has) {
        // The member pointers pick the method that gives record n and the bool to set in it. The
        // whole set of records is filled before the game is opened, so one opening serves for the
        // complete table.
        for (int n = 0; n < std::ssize(flags); ++n) (game.*record)(n).*flags[n].first = true;
        test::open_game(game);
        for (int n = 0; n < std::ssize(flags); ++n) {
            for (int other = 0; other < std::ssize(flags); ++other) {
                // Each pair is tried, not just the matching ones. With flags 3 and 4 swapped,
                // has(3, flag 4) would be true where n == other is false, and has(3, flag 3) the
                // other way round.
                EXPECT_EQ(has(n, flags[other].second), n == other) << n << ", " << other;
            }
        }
    }

    b::GameBuilder game;
};

// Twelve different values show a stat that is missing, repeated or out of order.
constexpr b::Stats counting_stats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const auto counts_to_twelve = ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);

TEST_F(BuiltGame, NeedsNoUpgrade) {
    test::open_game(game);
    // The upgrade runs over a game that the builder has just made. If a step of it changed a byte
    // of a lump, the comparison below would name that lump, which means that the builder writes
    // something the upgrade takes for old.
    rpgfix();
    // The expected lumps come from the game with the built-in font put in, since the description
    // itself sets no font.
    for (const auto& [name, content] : test::with_built_in_font(game).lumps()) {
        // Compared inside EXPECT_TRUE, so that a failure prints the lump's name and not the bytes
        // of both files.
        EXPECT_TRUE(test::file_bytes(work_file(name)) == content) << name;
    }
}

TEST_F(BuiltGame, GeneralDataAndNames) {
    // Songs and sounds are counted from 0 here, while the general data keeps 0 for none. So
    // victory song 1 is expected as 2 and cursor sound 0 as 1, and the title song, which isn't
    // set, as 0.
    game.general = {.start_map = 2,
                    .start = {3, 4},
                    .money = 500,
                    .load_game_script = 7,
                    .victory_song = 1,
                    .cursor_sound = 0,
                    .caterpillar = true,
                    .stat_caps = {.mp = 99},
                    .no_running = true,
                    .damage_cap = 999,
                    .mute_mark = 77};
    // Naming map 2 is enough to make it exist: the last map is expected to be 2. Song 1 and sound
    // 2 set their last numbers in the same way.
    game.map(2).name = "Cave";
    game.song(1).name = "Fanfare";
    game.sound(2).name = "Click";
    game.tag_name(5) = "Gate open";
    // The builder's text 55 is the one the loader calls quit_playing. The other texts read below
    // aren't set, so they must come back with their default words.
    game.global_text(55) = "Had enough, then?";
    // The script gets the number 1, which the name lookup, the trigger record and the file 1.ksz
    // below must agree on.
    const int trigger = game.add_trigger(game.add_script({}, 0, "intro"));
    test::open_game(game);

    const std::pair<Gen, int> words[] = {
        {Gen::last_map, 2},     {Gen::start_map, 2},       {Gen::start_x, 3},
        {Gen::start_y, 4},      {Gen::starting_gold, 500}, {Gen::load_game_script, 7},
        {Gen::victory_song, 2}, {Gen::title_song, 0},      {Gen::cursor_sound, 1},
        {Gen::damage_cap, 999}, {Gen::mute_mark, 77},      {Gen::last_song, 1},
        {Gen::last_sound, 2},   {Gen::last_menu_item, 8}};
    for (const auto& [word, value] : words) EXPECT_EQ(gen[word], value) << to_int(word);
    EXPECT_EQ(stat_cap(1), 99);
    // The two skip options aren't named in the description above, yet they are expected to be on.
    for (const GameOption option : {GameOption::caterpillar_party, GameOption::no_running_by_cancel,
                                    GameOption::skip_title_screen, GameOption::skip_load_screen}) {
        EXPECT_TRUE(has_option(option));
    }
    EXPECT_FALSE(has_option(GameOption::no_debug_keys));

    EXPECT_EQ(read_map_name(2), "Cave");
    EXPECT_EQ(read_song_name(1), "Fanfare");
    EXPECT_EQ(read_tag_name(5), "Gate open");
    EXPECT_EQ(read_global_string(texts::quit_playing), "Had enough, then?");
    EXPECT_EQ(read_global_string(texts::pause), "PAUSE");
    EXPECT_EQ(read_global_string(texts::quit_yes), "Yes");
    EXPECT_EQ(load_global_strings().stat(Stat::counter), "Counter");
    EXPECT_EQ(get_script_name(1), "intro");
    EXPECT_THAT(read_trigger_record(trigger, 1), testing::Optional(FieldsAre(1, "intro")));
    // The script's file must hold just what the assembler makes of an empty script.
    EXPECT_EQ(test::file_bytes(temp_file("1.ksz")), b::assemble({}));
}

TEST_F(BuiltGame, Pictures) {
    game.general.master_palette = 1;
    // Palette 1 is made the master palette, so opening the game must bring both its colours and
    // its interface colours into the globals. Entry 13 of the latter is what the loader calls
    // UiColor::text.
    game.master_palette(1).colors[3] = 0x123456;
    game.master_palette(1).ui_colors[13] = 99;
    game.palette(2).colors[15] = 200;
    // The pixel is in the second of two grids, and 2 is the sprite's default palette. The loader
    // has eight frames for a walkabout, of which the last must show that second grid, at 5 * 20 +
    // 3 = 103 in its image.
    game.sprite(b::SpriteKind::walkabout, 1) = {{b::Grid(), b::Grid().set({3, 5}, 15)}, 2};
    // Column 318 belongs to plane 318 % 4 = 2, so the pixel comes back in its place just when both
    // sides split a page into planes alike.
    game.backdrop(1).picture.set({318, 7}, 77);
    game.tileset(1).animations[1] = {40, {{b::TileStep::left, 2}, {b::TileStep::wait, 3}}, -6};
    test::open_game(game);

    EXPECT_EQ(master_palette[3], 0x123456);
    EXPECT_EQ(ui_colors[UiColor::text], 99);
    // The -1 asks for the default palette, which leads from sprite 1 to palette 2 and its last
    // colour.
    EXPECT_EQ(load_palette16(-1, SpriteType::walkabout, 1)->at(15), 200);
    EXPECT_EQ(load_sprite_frames(SpriteType::walkabout, 1)->at(7).image.at(5 * 20 + 3), 15);
    loadpage(game_lump(".mxs"), 1, 2);
    EXPECT_EQ(video_pages[2][pixel_index(318, 7)], 77);
    const TilePattern pattern = load_tile_animation(1)[1];
    EXPECT_THAT(pattern, FieldsAre(40, -6, testing::_));
    EXPECT_THAT(pattern.steps[0], FieldsAre(TileOperation::left, 2));
    EXPECT_THAT(pattern.steps[1], FieldsAre(TileOperation::wait, 3));
}

TEST_F(BuiltGame, MapHeaderAndLayers) {
    game.map(1) = {.tileset = 20,
                   .layer_tilesets = {21, b::none, 23},
                   .shows_middle_layer = false,
                   .npcs_cover_party = true,
                   .walker_offset = 11,
                   .edge = b::Edge::outside_tile,
                   .outside_tile = 6,
                   .song = b::keep_music,
                   .name_ticks = 4,
                   .allows_minimap = false,
                   .harm_damage = 9,
                   .harm_flash_color = 10,
                   .npc_memory = b::Memory::remember,
                   .tile_memory = b::Memory::always_fresh,
                   .save_offset = {30, 31},
                   .entry_script = 7,
                   .entry_argument = 8,
                   .after_battle_script = 12,
                   .random_battle_script = 13,
                   .each_step_script = 14,
                   .key_script = 15};
    // The # stands for a plain wall, and the x is described by its tile, its passability, its
    // formation set and the tiles of the two layers above, in this order.
    game.map(1).draw({"#..", "..x"}, {{'x', {200, b::wall::harm, 3, 4, 5}}});
    game.formation_set(3) = {.rate = 12, .formations = {0, 4}};
    test::open_game(game);

    load_map_header(gmap, 1);
    // The layer tilesets are stored one higher, with 0 for none: 21, none and 23 come back as 22,
    // 0 and 24, and a fourth that isn't given as 0. The map's own tileset stays 20, and keep_music
    // is -1.
    EXPECT_THAT(gmap, ElementsAre(20, -1, 0, 1, 4, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 1, 2,
                                  2, 30, 31, 22, 0, 24, 0));
    // Layers follow one another, each six bytes long and row by row. The x at column 2 of row 1 is
    // byte 1 * 3 + 2 = 5 of its layer, so its tiles 200, 4 and 5 are bytes 5, 11 and 17.
    EXPECT_THAT(
        LoadTileMap(get_map_lump_name(1, MapLump::tiles), 3),
        FieldsAre(3, 2, ElementsAre(1, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 5)));
    // A wall on all four sides is 1 + 2 + 4 + 8 = 15, and the harm bit is 64.
    EXPECT_THAT(LoadTileMap(get_map_lump_name(1, MapLump::passability), 1).bytes,
                ElementsAre(15, 0, 0, 0, 0, 64));
    // A third map of the same size holds a formation set for each place, here read at the x.
    EXPECT_EQ(read_formation_set(load_foemap(1, 3 * 2).value(), {2, 1}, 3), 3);
    // Sets are numbered from 1, the list of rates from 0, so set 3 is entry 2. Formations are
    // stored one higher: 4 comes back as 5.
    EXPECT_EQ(load_formation_set_rates()[2], 12);
    EXPECT_EQ(load_formation_set(3).slots[1], 5);
}

TEST_F(BuiltGame, DoorsNpcsAndVehicles) {
    b::Map& map = game.map(100);
    // The link names the map first and then the door, with the two tags behind them. The loader's
    // fields have door and map the other way round, so they are named in the comparison.
    map.door(7, {3, 4}).link({1, 2, 5, -6});
    map.npc(35) = {1,
                   2,
                   b::Movement::avoid,
                   3,
                   4,
                   b::OnUse::keep_facing,
                   5,
                   b::Push::down,
                   b::Activation::touch,
                   9,
                   -10,
                   11,
                   12,
                   13,
                   0};
    // Places are given in tiles and stored in pixels, 6 * 20 = 120. The placed NPC keeps its
    // definition's number plus one, 36.
    map.place(35, {6, 0}, b::Facing::left);
    game.vehicle(1) = {.name = "Airship",
                       .speed = 5,
                       .height = 20,
                       .passes_walls = true,
                       .uses_doors = true,
                       .hides_shadow = true,
                       .formation_set = b::Vehicle::no_battles,
                       .use_control = 8,
                       .riding_tag = 9,
                       .boarding_box = 2,
                       .leaving_script = 3,
                       .passes_walls_on = b::TileRule::a,
                       .blocked_by = b::TileRule::not_b,
                       .boarded_from = b::TileRule::everywhere,
                       .lands_on = b::TileRule::neither};
    test::open_game(game);

    Doors doors;
    load_map_doors(100, doors);
    // A door stays in the slot of its number, and the empty slot before it shows that it wasn't
    // moved to the front. Links are packed from slot 0 instead and carry their door in source.
    EXPECT_TRUE(doors[7].exists() && !doors[6].exists());
    EXPECT_EQ(doors[7].tile(), (Point{3, 4}));
    DoorLinks links;
    LoadDoorLinks(get_map_lump_name(100, MapLump::door_links), links);
    EXPECT_EQ(links[0],
              (DoorLink{.source = 7, .dest_door = 2, .dest_map = 1, .tag1 = 5, .tag2 = -6}));
    EXPECT_EQ(links[1], DoorLink{});

    // Most values come back as given. The exceptions are the fourth, where 3 turns into 10, and
    // the seventh and the last, which are stored one higher: 5 as 6 and 0 as 1.
    EXPECT_EQ(load_npc_definitions(get_map_lump_name(100, MapLump::npc_definitions))[35],
              (NPCDef{1, 2, NpcMovement::avoid, 10, 4, NpcFacing::do_not_turn, 6,
                      NpcPush::down_only, NpcActivation::touch, 9, -10, 11, 12, 13, 1}));
    EXPECT_EQ(load_npc_locations(get_map_lump_name(100, MapLump::npc_locations))[0],
              (NPCInst{.x = 120, .y = 0, .id = 36, .direction = Direction::left}));

    EXPECT_EQ(read_vehicle_name(1), "Airship");
    // The three flags share one word: 0x109 is 0x100 + 0x8 + 0x1. A box to show and a script to
    // run share a kind of field as well, in which the sign tells them apart: boarding box 2 stays
    // 2, leaving script 3 becomes -3. The control for leaving isn't given and is expected to open
    // the menu.
    EXPECT_EQ(load_vehicle(1),
              (VehicleData{5, 0x109, 0, vehicle_no_battles, 8, vehicle_control_menu, 9, 2, -3,
                           VehicleRule::a, VehicleRule::not_b, VehicleRule::always,
                           VehicleRule::neither, 20}));
}

TEST_F(BuiltGame, TextBoxes) {
    // Conditions and effects are given side by side here, while the loader returns them in pairs
    // with the condition first. With the numbers rising through the description, a condition tied
    // to the wrong effect stands out.
    game.box(1) = {.lines = {"", "Hello"},
                   .choices = {{"Yes", 2}, {"Not on your lif", -3}},
                   .instead_script = 4,
                   .instead_if = 5,
                   .sets_tag = 6,
                   .sets_other_tag = -7,
                   .tags_if = 8,
                   .money = -9,
                   .money_if = 10,
                   .battle = 11,
                   .battle_if = 12,
                   .takes_item = 13,
                   .item_if = 15,
                   .inn_price = 16,
                   .shop_if = 17,
                   .adds_hero = 18,
                   .swaps_out_hero = 20,
                   .locks_hero = 22,
                   .heroes_if = 24,
                   .door = 25,
                   .door_if = 26,
                   .next_box = 27,
                   .position = 1,
                   .shrink = 2,
                   .text_color = 3,
                   .style = 4,
                   .solid = true,
                   .backdrop = 4,
                   .song = 5};
    test::open_game(game);

    const TextBox box = read_text_box(1);
    // Lines are stored at a fixed width, so the loader returns them filled up to 38 characters.
    EXPECT_EQ(box.lines[1], b::padded("Hello", 38));
    // The second choice is 15 characters long and must not lose its end.
    EXPECT_THAT(box.choices, ElementsAre(FieldsAre("Yes", 2), FieldsAre("Not on your lif", -3)));
    // The sign chooses between two meanings of an effect: script 4 is -4, where a box would be
    // positive, and an inn price of 16 is -16 in the shop's field. Taking item 13 is -(13 + 1) =
    // -14; without the added 1, taking item 0 couldn't be told from no change at all. The next box
    // has no condition in the description and is expected with -1.
    EXPECT_THAT(
        (std::array{box.instead, box.money, box.battle, box.item, box.shop, box.door, box.next}),
        ElementsAre(FieldsAre(5, -4), FieldsAre(10, -9), FieldsAre(12, 11), FieldsAre(15, -14),
                    FieldsAre(17, -16), FieldsAre(26, 25), FieldsAre(-1, 27)));
    EXPECT_THAT(box.set_tags, FieldsAre(8, 6, -7));
    // Hero numbers are raised by one before the sign is put on, as with items: adding 18 gives 19,
    // swapping out 20 gives -21 and locking 22 gives -23.
    EXPECT_THAT(box.heroes, FieldsAre(24, 19, -21, -23));
    // Backdrop 4 and song 5 come back as 5 and 6, so that 0 can mean none.
    EXPECT_THAT(box.look, FieldsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(box.has_choice && box.solid && !box.no_box && !box.restores_music);
}

TEST_F(BuiltGame, Menus) {
    game.menu(1) = {.name = "Camp",
                    .box_style = 2,
                    .text_color = 3,
                    .max_rows = 4,
                    .allows_gameplay = true,
                    .ignores_cancel = true,
                    .offset = {5, 6},
                    .anchor = {-1, 1},
                    .alignment = -1,
                    .min_characters = 7,
                    .max_characters = 8,
                    .border = 9};
    // The first entry asks for a late place with its sort order, so Talk, which is listed second,
    // must be the first item the loader returns. An entry order taken straight from the list would
    // fail here.
    game.menu(1).entries = {
        {.sort_order = 5},
        {"Talk", b::MenuAction::text_box(3), 4, -5, 6, 7, false, true, {8, 9, 10}}};
    test::open_game(game);

    MenuDef menu;
    LoadMenuData(menu, 1);
    EXPECT_THAT(std::tie(menu.name, menu.box_style, menu.text_color, menu.max_rows),
                FieldsAre("Camp", 2, 3, 4));
    // Just the two flags set above may be true, the third and the sixth; the other six show that
    // no bit strays into a neighbour.
    EXPECT_THAT(menu.flags, FieldsAre(false, false, true, false, false, true, false, false));
    // The builder's -1 and 1 stand for the two ends of a direction, start and end. The offset
    // keeps its numbers.
    EXPECT_THAT(menu.layout,
                FieldsAre(5, 6, MenuAlign::start, MenuAlign::end, MenuAlign::start, 7, 8, 9));
    EXPECT_THAT(menu.items[0], FieldsAre(0, true, false, 2, "Talk", 1, MenuItemType::text_box, 3, 4,
                                         -5, 6, 7, ElementsAre(8, 9, 10), false, true));
}

TEST_F(BuiltGame, HeroesAndItems) {
    b::Hero& described =
        game.hero(1) = {"Wren", 1, 2, 3, 4, 5, 6, counting_stats, b::Stats{.hits = 50}};
    // Attacks and levels are both stored one higher, which leaves 0 free for none. Attack 7
    // learned at level 0 is expected as 8 and 1, and attack 8 with no level as 9 and 0.
    described.spell_lists[3] = {"Songs", b::SpellCost::level_mp, {{7, 0}, {8, b::none}}};
    described.traits.absorbs = {7};
    described.hides_empty_lists = true;
    described.max_name_length = 9;
    described.leader_tag = 10;
    // The values are given by position, so their order must follow the builder's struct. One left
    // out would shift those after it, and where the types still fit it would show up just in the
    // comparison below.
    game.item(1) = {"Longbow!",
                    "Far-reaching",
                    3,
                    b::ItemUse::cannot_discard,
                    4,
                    b::none,
                    6,
                    7,
                    b::Worn::armor_4,
                    8,
                    10,
                    11,
                    counting_stats,
                    {{17}},
                    {.strong_to = {1}},
                    true,
                    12,
                    13,
                    14,
                    15,
                    {{{16, 17}, {18, 19}}}};
    test::open_game(game);

    const HeroDef hero = load_hero_data(1);
    EXPECT_THAT(std::tie(hero.name, hero.battle_picture, hero.battle_palette, hero.walk_picture,
                         hero.walk_palette, hero.default_level, hero.default_weapon),
                FieldsAre("Wren", 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(hero.stat_base, counts_to_twelve);
    // Only the last stat is given a top value, which also checks that the twelfth entry isn't cut
    // off.
    EXPECT_EQ(hero.stat_top[Stat::hits], 50);
    EXPECT_THAT(
        std::tie(hero.list_names[3], hero.list_types[3], hero.spells[3][0], hero.spells[3][1]),
        FieldsAre("Songs", SpellListType::level_mp, FieldsAre(8, 1), FieldsAre(9, 0)));
    EXPECT_TRUE(hero.bits.has(Affinity::absorbs, 7));
    EXPECT_TRUE(hero.bits.has(HeroFlag::hides_empty_spell_lists));
    EXPECT_THAT(hero.tags, FieldsAre(0, 0, 10, 0));
    EXPECT_EQ(hero.max_name_length, 9);
    // No hand points are set for the hero, so these are the builder's defaults.
    EXPECT_THAT(hero.hand_points, ElementsAre(Point{24, 0}, Point{-20, 0}));

    const ItemData item = loaditemdata(1);
    // Attack numbers are raised by one here too, 4 to 5, 7 to 8 and 8 to 9, while the box 6 turns
    // into -6. Who may wear the item is a set of bits in 16-bit words: hero 17 is bit 17 - 16 = 1
    // of the second word, which makes it 2.
    EXPECT_THAT(item,
                FieldsAre("Longbow!", "Far-reaching", 3, 5, 9, 5, 8, -6, 10, 11, counts_to_twelve,
                          ElementsAre(0, 2, 0, 0), testing::_, ItemUseType::kept,
                          FieldsAre(12, 13, 14, 15), ElementsAre(Point{16, 17}, Point{18, 19})));
    EXPECT_TRUE(item.bits.has(Affinity::strong, 1));
    // An item's bits are asked with the same names as a hero's, which is why a HeroFlag is used on
    // an item.
    EXPECT_TRUE(item.bits.has(HeroFlag::renamed_from_status));
}

TEST_F(BuiltGame, Shops) {
    game.shop(1) = {.name = "Market", .sell = true, .team = true, .inn_price = 3, .inn_script = 4};
    // A ware is a hero when its hero is set, as in the first, where 0 is a real hero and not an
    // empty value. The second has none there and is an item.
    game.shop(1).wares = {{.hero = 0, .hire_level = 7},
                          {"Bargain",
                           5,
                           b::none,
                           6,
                           {{1, 2}, {3, 4}, {5, 6}, {7, 8}},
                           9,
                           10,
                           11,
                           0,
                           12,
                           {13, 14},
                           b::OnSale::stock_grows,
                           15,
                           16}};
    test::open_game(game);

    // The two wares give the count 2, and selling and the team are two bits of one word, 0x80 +
    // 0x02.
    EXPECT_THAT(load_shop(1), FieldsAre("Market", 2, 0x82, 3, 4));
    const ShopStuffList things = load_shop_stuff(1);
    // The first ware was given no name, and the one expected is Hero.
    EXPECT_THAT(std::tie(things[0].name, things[0].type, things[0].hire_level),
                FieldsAre("Hero", ThingType::hero, 7));
    // The loader's fields come in another order than the builder's. The stock tags, for example,
    // and the numbers 15 and 16 from the end of the description are spread between 10 and 6 here,
    // so each number is unlike its neighbours.
    EXPECT_THAT(things[1], FieldsAre("Bargain", ThingType::item, 5, 9, 10, 15, 11, 16, 6,
                                     ElementsAre(FieldsAre(1, 2), FieldsAre(3, 4), FieldsAre(5, 6),
                                                 FieldsAre(7, 8)),
                                     testing::_, SellType::adds_to_stock, 12, FieldsAre(13, 14)));
}

TEST_F(BuiltGame, Attacks) {
    game.version.record_sizes.attack = 124;
    // Two lists here start with empty entries: the tag rule is the second and the item cost the
    // third. They check that an entry keeps its position even when those before it are unused.
    game.attack(1) = {.name = "Firestorms",
                      .description = "Hot",
                      .targets = b::Targets::dead_allies,
                      .spread = b::Spread::first,
                      .prefer = b::Prefer::strongest,
                      .preferred_stat = b::StatId::will,
                      .spares_enemy_slots = {7},
                      .spares_hero_slots = {3},
                      .damage = b::Damage::heavy,
                      .aim = b::Aim::never_misses,
                      .power = b::power_of_stat(b::StatId::hits),
                      .defence_stat = b::StatId::speed,
                      .target_stat = b::StatId::stun,
                      .extra_percent = -50,
                      .hits = 3,
                      .elements = {1},
                      .bonus_against_types = {2},
                      .fails_if_strong_to = {4},
                      .fails_against_types = {5},
                      .fails_if_stunned = true,
                      .cures_regen = true,
                      .tag_rules = {{{}, {-8, b::TagEvent::kill, 9}}},
                      .mp_cost = 10,
                      .hp_cost = 11,
                      .money_cost = 12,
                      .item_costs = {{}, {}, {13, -2}},
                      .delay = 15,
                      .chains_to = 15,
                      .chain_chance = 17,
                      .picture = 18,
                      .palette = 19,
                      .frames = b::Frames::random,
                      .move = b::Move::teleport,
                      .pattern = b::Pattern::drive_by,
                      .sound = 19,
                      .caption = "Burn!",
                      .caption_ticks = 21,
                      .caption_extra_ticks = 22};
    test::open_game(game);

    const AttackData a = load_attack_data(1);
    EXPECT_THAT(std::tie(a.name, a.description, a.caption, a.caption_ticks, a.caption_extra_ticks),
                FieldsAre("Firestorms", "Hot", "Burn!", 21, 22));
    EXPECT_THAT(
        std::tie(a.target_class, a.target_setting, a.target_preference, a.preference_stat),
        FieldsAre(TargetClass::dead_allies, TargetSetting::first, TargetPreference::strongest, 8));
    // The stats are numbered from 0 to 11, and speed is 9. The states come after them: stun is
    // expected as 14, which is 12 + 2, and it has the index 2 among the status flags below as
    // well. The power taken from the hits stat is the last of the base stats.
    EXPECT_THAT(
        std::tie(a.damage_type, a.aim_type, a.base_stat, a.defence_stat, a.target_stat,
                 a.extra_percent, a.hits),
        FieldsAre(DamageType::heavy, AimType::no_dodge, BaseStat::last_stat, 9, 14, -50, 3));
    // Items and chained attacks are stored one higher, 13 as 14 and 15 as 16, but the amount -2,
    // the delay and the chance are not.
    EXPECT_THAT(std::tie(a.mp_cost, a.hp_cost, a.money_cost, a.item_costs[2], a.delay,
                         a.chained_attack, a.chain_chance),
                FieldsAre(10, 11, 12, FieldsAre(14, -2), 15, 16, 17));
    EXPECT_THAT(
        std::tie(a.picture, a.palette, a.frame_cycle, a.attacker_animation, a.pattern, a.sound),
        FieldsAre(18, 19, FrameCycle::random, AttackerAnimation::teleport,
                  AnimationPattern::drive_by, 20));
    EXPECT_THAT(a.tag_rules[1], FieldsAre(-8, AttackEvent::killed, 9));

    using enum AttackFlagRun;
    // A run is a group of flags of one kind, asked by an index within the group. Each run has one
    // member set above, so a run that began a bit too early or too late would miss it.
    const std::pair<AttackFlagRun, int> runs[] = {{element, 1},
                                                  {bonus_against_type, 2},
                                                  {fails_against_strong, 4},
                                                  {fails_against_type, 5},
                                                  {cannot_target_enemy, 7},
                                                  {cannot_target_hero, 3},
                                                  {fails_against_status, 2},
                                                  {cures_status, 1}};
    for (const auto& [run, index] : runs) EXPECT_TRUE(a.has(run, index)) << to_int(run);
}

TEST_F(BuiltGame, AttackFlags) {
    using A = b::Attack;
    using enum AttackFlag;
    // The template arguments are written out because a braced list has no type from which Flag
    // could be deduced. The left side of a pair is the builder's bool and the right side the
    // loader's flag; some names differ, such as hides_damage and no_damage_text. The 27 flags make
    // 27 * 27 = 729 checks.
    expect_flags<A, AttackFlag>(
        &b::GameBuilder::attack,
        {{&A::heals, heals},
         {&A::divides_damage, divided_among_targets},
         {&A::drains, drains},
         {&A::never_mirrored, never_mirrored},
         {&A::steals, steals},
         {&A::no_extra_hits, no_extra_hits},
         {&A::erases_rewards, erases_rewards},
         {&A::only_shows_damage, only_shows_damage},
         {&A::remembers_targets, remembers_target},
         {&A::forgets_targets, forgets_targets},
         {&A::targets_automatically, aims_automatically},
         {&A::shows_name, shows_name},
         {&A::hides_damage, no_damage_text},
         {&A::resets_stat_first, resets_stat_first},
         {&A::exceeds_maximum, may_exceed_maximum},
         {&A::usable_outside_battle, usable_outside_battle},
         {&A::hits_mp, hits_mp},
         {&A::no_random_spread, no_spread},
         {&A::allows_zero, damage_may_be_zero},
         {&A::party_runs, party_runs},
         {&A::blocked_by_mute, blocked_by_mute},
         {&A::percent_is_damage, percent_is_damage},
         {&A::greyed_when_unaffordable, disabled_when_unaffordable},
         {&A::chains_only_on_hit, chains_only_after_hit},
         {&A::cancels_attack, cancels_target_attack},
         {&A::cannot_be_cancelled, cannot_be_cancelled},
         {&A::causes_no_spawning, never_spawns_enemies}},
        [](int attack, AttackFlag flag) { return load_attack_data(attack).has(flag); });
}

TEST_F(BuiltGame, EnemiesAndFormations) {
    // Attacks and spawned enemies are given from 0 and expected one higher, so attack 0 comes back
    // as 1 and isn't taken for an empty slot. Gold, experience, drops and the spawn count are
    // plain numbers and stay as they are.
    game.enemy(1) = {.name = "Cave bat",
                     .stats = counting_stats,
                     .attacks = {0},
                     .desperate_attacks = {1},
                     .lonely_attacks = {2, 3, 4, 5, 6},
                     .gold = 7,
                     .experience = 8,
                     .drops = {9, 10, 11, 12},
                     .stealing = b::Stealing::nothing,
                     .stolen = {13, 14, 15, 16},
                     .traits = {.types = {6}},
                     .spawn_on_death = 0,
                     .spawn_on_plain_death = 1,
                     .spawn_when_alone = 2,
                     .spawn_on_plain_hit = 3,
                     .spawn_on_element = {4, 5, 6, 7, 8, 9, 10, 11},
                     .spawn_count = 13,
                     .size = b::EnemySize::large,
                     .picture = 17,
                     .palette = 18,
                     .dissolve_style = 2,
                     .dissolve_ticks = 19,
                     .death_sound = b::Enemy::silent};
    game.formation(1) = {{{}, {1, {20, 30}}}, 2, 3, 5, 6};
    test::open_game(game);

    const EnemyData enemy = load_enemy_data(1, EnemySource::working_copy);
    // The spawn on a plain hit, 3, is expected as 4 at the head of the list for the elements,
    // whose eight values 4 to 11 follow as 5 to 12. The steal type for nothing and the silent
    // death are both -1, and the dissolve style 2 comes back as 3.
    EXPECT_THAT(
        enemy,
        FieldsAre("Cave bat", -1, FieldsAre(13, 14, 15, 16), 3, 19, -1, 17, 18, EnemySize::large, 7,
                  8, FieldsAre(9, 10, 11, 12), counts_to_twelve, testing::_,
                  FieldsAre(1, 2, 3, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12), 13),
                  ElementsAre(EnemyAttacks{1}, EnemyAttacks{2}, EnemyAttacks{3, 4, 5, 6, 7})));
    EXPECT_TRUE(enemy.bits.is_enemy_type(6));

    const FormationData formation = load_formation(1);
    EXPECT_THAT(formation, FieldsAre(testing::_, 2, 4, 5, 6));
    // An empty slot holds enemy 0, so enemy 1 is stored as 2 in the next one.
    EXPECT_EQ(formation.slots[0].enemy, 0);
    EXPECT_THAT(formation.slots[1], FieldsAre(2, Point{20, 30}));
}

TEST_F(BuiltGame, EnemyFlags) {
    using E = b::Enemy;
    using enum EnemyFlag;
    expect_flags<E, EnemyFlag>(&b::GameBuilder::enemy,
                               {{&E::harmed_by_cures, harmed_by_cures},
                                {&E::gives_up_without_mp, loses_turn_without_mp},
                                {&E::boss, boss},
                                {&E::forbids_running, forbids_running},
                                {&E::dies_without_boss, dies_without_boss},
                                {&E::flees_on_death, flees_instead_of_dying},
                                {&E::hidden_from_enemies, hidden_from_enemies},
                                {&E::hidden_from_heroes, hidden_from_heroes}},
                               [](int enemy, EnemyFlag flag) {
                                   // These flags are read from the lump, while the test before
                                   // reads its enemy from the working copy, so both sources are
                                   // used.
                                   return load_enemy_data(enemy, EnemySource::lump).bits.has(flag);
                               });
}

}  // namespace
}  // namespace keldrave
