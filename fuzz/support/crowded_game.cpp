/*
 * Builds a small game whose maps, boxes, vehicles, menus and scripts refer to one another by plain
 * number, and can change which script a finished game starts with. Most fields come from a running
 * number taken modulo something small, so neighbouring entries differ in several ways at once and
 * every build gives the same game. The numbers have to agree across the parts: scripts 1 to 8 are
 * set off by play and count their runs in globals, while those from first_opening on set up the
 * party and then go to one place each.
 */
#include "support/crowded_game.h"

#include "gamebuilder/commands.h"
#include "gamebuilder/music.h"
#include "support/crowded_rules.h"

namespace keldrave::fuzz {
namespace {

using namespace builder;

constexpr int map_count = 3;
// Boxes are numbered from 1, so valid ids run from 1 to 12. The NPCs take their box modulo this
// count and a vehicle names the last one, so both follow when it changes.
constexpr int box_count = 12;
constexpr int vehicle_count = 3;

void add_boxes(GameBuilder& game) {
    // The boxes lean on each other and on shared tags. Box 1 answers with tag 2 and leads to box
    // 2, which looks at tag 2 to give way to box 3. Box 11 leads back to box 1. Inserting a box in
    // the middle shifts all these numbers, and the 7 in destinations() too.
    const Box boxes[box_count] = {
        {.choices = {{"Yes", 2}, {"No", -2}}, .next_box = 2},
        {.instead_box = 3, .instead_if = 2, .sets_tag = 3, .money = 50, .gives_item = 6},
        {.sets_other_tag = -3, .money = -20, .takes_item = 6, .next_script = 1},
        {.battle = 0, .backdrop = 1, .song = 1, .restores_music = true},
        {.shop = 0, .position = 10, .shrink = 4, .style = 2},
        {.inn_price = 10, .hides_box = true},
        {.adds_hero = 4, .swaps_out_hero = 1, .locks_hero = 0},
        {.removes_hero = 2, .swaps_in_hero = 1, .unlocks_hero = 0},
        {.door = 0, .solid = true},
        {.instead_script = 2, .instead_if = 3, .inn_price = 0},
        {.shop = 1, .next_box = 1},
        {.text_color = 12}};
    for (int n = 0; n < box_count; ++n) {
        game.box(n + 1) = boxes[n];
        // The assignment above replaces the whole box, so the text has to be set after it. Six
        // texts go round twice: box 7 starts again with the first.
        game.box(n + 1).lines = {coded_texts[n % std::size(coded_texts)]};
    }
}

void add_npcs(Map& map, int id) {
    constexpr Xy places[] = {{5, 6}, {4, 5}, {6, 4}, {7, 5}, {5, 3}, {3, 6},
                             {6, 7}, {3, 3}, {8, 6}, {8, 3}, {2, 5}, {4, 8}};
    for (int n = 0; const Xy place : places) {
        // `turn` uses `n` from before the increment, while the conditions below see it afterwards
        // and so count NPCs from 1. The first NPC of map 1 has turn 5 and n 1: picture 1, no
        // movement of its own pattern (0), speed 3, box 6, and script 3 because 5 divides by 5.
        const int turn = n++ + 5 * id;
        // The NPCs that stand out are picked by `n`, so they have the same place on every map: the
        // second is vehicle `id`, the third is for one time only with a number of its own per map,
        // and the ninth depends on tag 2.
        map.add_npc(place, {.picture = turn % 2,
                            .movement = static_cast<Movement>(n == 1 ? 0 : turn % 9),
                            .speed = 2 + turn % 4,
                            .text_box = 1 + turn % box_count,
                            .on_use = static_cast<OnUse>(turn % 3),
                            .gives_item = turn % 4 == 0 ? 7 : none,
                            .push = static_cast<Push>(turn % 8),
                            .activation = static_cast<Activation>(n % 6 < 4 ? 0 : n % 6 - 3),
                            .appears_if = n == 9 ? -2 : 0,
                            .one_time = n == 3 ? 1 + id : 0,
                            .script = turn % 5 == 0 ? 3 : 0,
                            .vehicle = n == 2 ? id : none});
    }
}

void add_map(GameBuilder& game, int id) {
    Map& map = game.map(id);
    // The commas carry formation set 1, which add_formations fills. The tiles marked vehicle_a and
    // vehicle_b are the ones that the vehicles' passes_walls_on and blocked_by rules speak of.
    map.draw({"................",  //
              ".##..,,,,...~~~.",  //
              ".#...,,,,...~~~.",  //
              "....,,..,,..~~..",  //
              "..^^...,,.......",  //
              "..^^..,,,..!!...",  //
              "...!..,,...!!...",  //
              "...!!,,,........",  //
              ".......,....##..",  //
              "................"},
             {{',', {.tile = first_animated_tile[0], .formation_set = 1, .middle_tile = 3}},
              {'~', {.tile = first_animated_tile[1], .walls = wall::solid | wall::vehicle_a}},
              {'^', {.walls = wall::overhead | wall::vehicle_b, .top_tile = 4}},
              {'!', {.tile = 2, .walls = wall::harm | wall::north}}});
    map.name = "Map";
    map.name_ticks = 10;
    map.edge = static_cast<Edge>(id);
    map.npc_memory = static_cast<Memory>(id);
    // Shifted by one against npc_memory, so the two differ on each map: 0 and 1, then 1 and 2,
    // then 2 and 0.
    map.tile_memory = static_cast<Memory>((id + 1) % 3);
    map.npcs_cover_party = id == 1;
    map.shows_middle_layer = id == 1;
    map.shows_top_layer = id == 2;
    map.song = id % 2;
    map.harm_damage = 30;
    map.harm_flash_color = 4;
    // Scripts 4 to 7 are used by the maps alone, so globals 4 to 7 show which of these events took
    // place.
    map.entry_script = id == 1 ? 4 : 0;
    map.each_step_script = id == 1 ? 5 : 0;
    map.key_script = id == 2 ? 6 : 0;
    map.after_battle_script = 7;
    // Door 0 leads to door 1 of the next map, round from map 2 to map 0, under a condition on tag
    // 3. Door 1 leads to door 0 of its own map, so walking through doors can reach all the maps.
    map.door(0, {5, 4}).link({.to_map = (id + 1) % map_count, .to_door = 1, .needs_tag = -3});
    map.door(1, {4, 6}).link({.to_map = id, .to_door = 0});
    add_npcs(map, id);
}

void add_vehicles(GameBuilder& game) {
    for (int id = 0; id < vehicle_count; ++id) {
        // The vehicle on map `id` is the one with the same number. The formation sets come out as
        // -1, 0 and 1, so vehicle 2 shares the set of the comma tiles.
        game.vehicle(id) = {.speed = 3 + id,
                            .height = id == 0 ? 10 : 0,
                            .passes_walls = id == 0,
                            .triggers_npcs = id == 1,
                            .uses_doors = id != 0,
                            .shows_leader = id == 1,
                            .steps_off_ahead = id != 0,
                            .lands_ahead = id == 2,
                            .formation_set = id - 1,
                            .cancel_control = id == 1 ? 8 : Vehicle::opens_menu,
                            .riding_tag = 4,
                            .boarding_box = id == 1 ? box_count : 0,
                            .leaving_script = id == 2 ? 1 : 0,
                            .passes_walls_on = TileRule::a,
                            .blocked_by = TileRule::b};
    }
}

void add_menus(GameBuilder& game) {
    Menu& main = game.menu(0);
    main.max_rows = 8;
    main.entries = {{.caption = "More", .action = MenuAction::menu(1)}};
    // Takes in each value from 0 to save_anywhere, so a screen added to the enumeration after that
    // one would be left out.
    for (int screen = 0; screen <= static_cast<int>(MenuScreen::save_anywhere); ++screen) {
        main.entries.push_back({.action = MenuAction::screen(static_cast<MenuScreen>(screen))});
    }
    // Menu 0 opens this one and its "Back" returns there. "Script" toggles the tag that "Hidden"
    // needs, so using the one makes the other come and go.
    game.menu(1) = {
        .entries = {{.caption = "${H0}", .action = MenuAction::text_box(1), .closes_menu = true},
                    {.caption = "Script", .action = MenuAction::script(8), .toggles_tag = 2},
                    {.caption = "Hidden", .needs_tag = 2, .hidden_when_disabled = true},
                    {.caption = "Label", .action = MenuAction::disabled_label()},
                    {.caption = "Back", .action = MenuAction::menu(0), .sets_tag = 3}},
        .translucent = true,
        .allows_gameplay = true,
        .anchor = {1, -1},
        .max_characters = 12};
}

void add_pictures_and_sounds(GameBuilder& game) {
    using enum TileStep;
    game.tileset(0).animations = {{{.steps = {{right, 1}, {wait, 2}, {down, 1}, {continue_if, 2}}},
                                   {.first_tile = 100, .steps = {{left, 3}, {up, 1}}}}};
    // What these two calls return is dropped, so only their effect on the game counts. Box 4
    // fights in front of backdrop 1.
    game.backdrop(1);
    game.master_palette(1);
    game.sprite(SpriteKind::walkabout, 1);
    // Both songs have the same notes, one in each format, and the maps take them in turn.
    game.song(0) = bam_song("Bam", {{.notes = notes("C4:4 E4 G4")}});
    game.song(1) = midi_song("Midi", {{.notes = notes("C4:4 E4 G4")}});
    game.sound(0) = wav_sound("Beep", tone({.milliseconds = 10}));
    game.global_text(40) = "Level";
    game.tag_name(2) = "Asked";
}

Exprs party_set_up() {
    const Expr n = local_var(0);
    // Both ends of for_ are included, so heroes 1 to 3 join and items 1 to 11 come three of each.
    // The party and its goods come first because later commands work on them.
    return {for_(n, 1, 3, {cmd::add_hero(n)}),
            for_(n, 1, item_count - 1, {cmd::get_item(n, 3)}),
            cmd::force_equip(0, 2, 2),
            cmd::set_hero_stat(1, 0, 5, false),
            cmd::set_string(0, literal("String")),
            cmd::position_string(0, 20, 20),
            cmd::set_string_bit(0, 0, true),
            cmd::set_timer(15, 20, 4, 1, 1, 2)};
}

std::vector<Expr> destinations() {
    // Place k in this list becomes script first_opening + k, so an entry put in the middle
    // renumbers all that follow. The leading 0 only holds the place of the script that sets the
    // party up.
    std::vector<Expr> places = {0,
                                cmd::teleport(1, 5, 5),
                                cmd::teleport(2, 5, 5),
                                cmd::main_menu(),
                                cmd::open_shop(0),
                                cmd::open_shop(1),
                                cmd::item_screen(),
                                cmd::spells_screen(0),
                                cmd::equip_screen(0),
                                cmd::team_screen(),
                                cmd::status_screen(1),
                                cmd::order_screen(),
                                cmd::save_screen(),
                                cmd::minimap_screen(),
                                cmd::use_npc(1),
                                cmd::open_shop(2),
                                cmd::open_menu(1),
                                cmd::show_text_box(7)};
    // The 18 places above leave 14 of the 32 for battles, which go through the four formations in
    // turn: script 118 fights formation 0 and script 131 formation 1.
    for (int n = 0; std::ssize(places) < opening_count; ++n) {
        places.push_back(cmd::fight_formation(n % formation_count));
    }
    return places;
}

void add_scripts(GameBuilder& game) {
    for (int id = 1; id <= event_script_count; ++id) {
        game.script(id) = {.name = "event", .args = 1, .body = {inc_var(global_var(id))}};
        // Has to follow the assignment above, which replaces the whole script.
        game.script(id).version = id % 3;
    }
    for (int id = first_opening; const Expr& destination : destinations()) {
        game.script(id++) = {.body = {call_script(first_opening), destination}};
    }
    // The loop has just given this script a call to itself, like the others. Replacing the body
    // here is what keeps the party's set-up from recursing without end.
    game.script(first_opening).body = party_set_up();
    game.general.new_game_script = first_opening;
    game.general.load_game_script = game.add_trigger(1, "loaded");
}

}  // namespace

GameBuilder crowded_game() {
    GameBuilder game;
    // Assigned whole, so it has to come before add_scripts, which sets two more of its fields.
    game.general = {.money = 500,
                    .victory_song = 0,
                    .accept_sound = 0,
                    .text_sound = 0,
                    .death_sound = 0,
                    .caterpillar = true};
    for (int id = 0; id < map_count; ++id) add_map(game, id);
    for (const auto add : {add_boxes, add_vehicles, add_menus, add_pictures_and_sounds,
                           add_crowded_rules, add_scripts}) {
        add(game);
    }
    return game;
}

void set_script(Lumps& lumps, Gen word, int id) {
    // The wrapped form of an empty array is nothing but header, so its size tells where the words
    // begin.
    const std::size_t header_length = whole_array("").size();
    // Words take two bytes each: word 5 is at bytes 10 and 11 after the header. Two bytes replace
    // two, so the lump keeps its length. A missing lump makes at() throw.
    lumps.at("game.gen").replace(header_length + 2 * to_int(word), 2, pack_words({id}));
}

}  // namespace keldrave::fuzz
