// The wide world, which wraps around: the Downs, Puddock's pond, the sea and Hollow Rock.

#include "sample/art/props.h"
#include "sample/art/scenery.h"
#include "sample/story/tide.h"
#include "sample/story/writing.h"

namespace keldrave::sample {

namespace {

// Tells the two shores apart. The main island reaches no further than column 22 and Hollow Rock
// begins at column 28, so 25 falls in the sea between them; a change to the plan must keep it
// there.
constexpr int first_column_of_rock = 25;

// The definitions that scripts name.
enum { boat_npc };

// The road runs from the jetty, at column 2 of row 8, to the village at column 19 of row 16. The
// map wraps, so six tiles west of that jetty is column 34, next to the rock's shore at column 33.
// Land added in the outer columns could block that way.
Plan plan() {
    return {.rows = {"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~.......~~~~~~~~~~~~~~~~~~~~~",  //
                     "~~~~~..tt...M.M.....~~~~~~~~~~~~~~~~~~",  //
                     "~~~~t....r...M.M.M...~~~~~~~~~~~~~~~~~",  //
                     "~~~~..P.r~~r........t~~~~~~~~~~~~~~~~~",  //
                     "~~~..*...~~~..tt..ttt~~~~~~~~.....~~~~",  //
                     "~~~....=.r~~.tttt..tt~~~~~~~......~~~~",  //
                     "~~#=======.r..tt....~~~~~~~~......~~~~",  //
                     "~~~......=......*...~~~~~~~~.R...o~~~~",  //
                     "~~~~.tt..======.....~~~~~~~~..=...~~~~",  //
                     "~~~~tttt...*..=..M...~~~~~~~~.==.~~~~~",  //
                     "~~~~~ttt..tt..=.......~~~~~~~~~#~~~~~~",  //
                     "~~~~~.t..tttt.=..b....~~~~~~~~~~~~~~~~",  //
                     "~~~~~~....tt..=........~~~~~~~~~~~~~~~",  //
                     "~~~~~~~.*.....=.*......~~~~~~~~~~~~~~~",  //
                     "~~~~~~~..b....=====V...~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~...tt.........~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~.tttt..*...~~~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
            .features = {{'.', {}},
                         {'=', {Ground::path}},
                         {'~', {Ground::water}},
                         {'#', {Ground::jetty}},
                         {'t', {.prop = fir()}},
                         {'b', {.prop = bush()}},
                         {'o', {.prop = boulder()}},
                         {'*', {.prop = flowers(), .solid_rows = 0}},
                         {'r', {.prop = reeds(), .solid_rows = 0}},
                         {'M', {.prop = mountain()}},
                         {'P', {.prop = toadstool_hut()}},
                         {'V', {.prop = distant_village(), .solid_rows = 2}},
                         {'R', {.prop = hollow_rock(), .solid_rows = 3}}}};
}

// joins and sulks are made first because the last box of asks picks between them. The polite
// answer turns on asked_nicely and leads to joins; the other sets nothing and leads to sulks, so
// he stays and can be asked again.
void add_puddock(GameBuilder& game, Map& map) {
    const int joins = talk(
        game,
        {puddock("Splendid! I shall come too. There is one small snag: a Grumpcap has made off "
                 "with my sail.",
                 {.adds_hero = hero_id::puddock}),
         wren("Does EVERYTHING on this island steal?"),
         puddock(
             "He is using it as a hammock. East of the pond, under the mountains. Come along!")});
    const int sulks = talk(game, {puddock("Hmph. I shall be here, being right, when you change "
                                          "your mind.")});
    const int asks =
        talk(game, {puddock("Brrp. The lamp is out, I noticed. It was shining in my bedroom."),
                    wren("A moth took the flame to Hollow Rock. May I borrow your boat?"),
                    puddock("Nobody borrows a wizard's boat without the magic word.",
                            {.choices = {{"Please?", tag::asked_nicely}, {"Abracadabra!", 0}},
                             .next_box = first_of(game, {{tag::asked_nicely, joins}}, sulks)})});
    // Nothing here turns frog_joined on. It is the tag that Puddock's hero record gives as
    // have_tag, so he leaves the pond when joins adds him to the party.
    map.add_npc(spot::puddock, {.picture = walker::puddock,
                                .text_box = asks,
                                .appears_if = -tag::frog_joined,
                                .script = script_id::play_sound,
                                .script_argument = sound_id::croak});
}

// Without Puddock in the party, the Grumpcap only grumbles. With him there is a fight, and a
// victory shows yields, whose first box turns on has_sail. After a defeat the tag stays off, so
// the fight can be tried again.
Exprs fight_for_the_sail(GameBuilder& game) {
    constexpr Speaker grumpcap = {"Grumpcap"};
    const int snores =
        talk(game, {grumpcap("Go away. And tell that frog by the pond I haven't got it.")});
    const int dares = talk(game, {puddock("That is my sail, sir."),
                                  grumpcap("It's my hammock, and you woke me up. LADS!")});
    const int yields =
        talk(game, {grumpcap("Have it, then. It smells of pond.", {.sets_tag = tag::has_sail}),
                    puddock("To the jetty, at the west end of the road! Face the boat and press "
                            "Enter to board. To land, face the shore and do the same."),
                    wren("But Hollow Rock is east."),
                    puddock("The world is round, my dear, and not very big. We sail WEST.")});
    return {
        if_(cmd::check_tag(tag::frog_joined),
            {show(dares), if_(cmd::fight_formation(formation_id::sail_thieves), {show(yields)})},
            {show(snores)})};
}

void add_grumpcap(GameBuilder& game, Map& map) {
    map.add_npc(spot::grumpcap, {.picture = walker::grumpcap,
                                 .movement = Movement::walk_in_place,
                                 .appears_if = -tag::has_sail,
                                 .script = script_id::fight_for_the_sail});
    game.script(script_id::fight_for_the_sail) = {.name = "fight for the sail",
                                                  .body = fight_for_the_sail(game)};
}

// Sailing needs its own no_battles, because the meadow's encounters are laid over whole columns,
// sea included. riding_tag is how reach_the_island knows that the party is aboard.
void add_boat(GameBuilder& game, Map& map) {
    game.vehicle(vehicle_id::boat) = {.name = "Lily",
                                      .speed = 5,
                                      .steps_off_ahead = true,
                                      .lands_ahead = true,
                                      .formation_set = Vehicle::no_battles,
                                      .riding_tag = tag::sailing,
                                      .blocked_by = TileRule::not_a,
                                      .lands_on = TileRule::b};
    // Placed under a fixed number, because reach_the_island moves the boat by that number. It and
    // the bare boat share a mooring but test has_sail in opposite ways, so only one of them shows
    // at a time.
    map.place(boat_npc, spot::home_mooring, Facing::left).npc(boat_npc) = {
        .picture = walker::boat,
        .on_use = OnUse::keep_facing,
        .appears_if = tag::has_sail,
        .vehicle = vehicle_id::boat};
    map.add_npc(
        spot::home_mooring,
        {.picture = walker::bare_boat,
         .text_box = talk(
             game,
             {narrator(
                 "The Lily, property of Puddock, wizard. She is going nowhere without a sail.")}),
         .on_use = OnUse::keep_facing,
         .appears_if = -tag::has_sail},
        Facing::left);
}

// The boat waits at the jetty of whichever shore the party is on, so that nobody is ever stranded.
Exprs reach_the_island(GameBuilder& game) {
    const auto moor = [](Xy at) { return cmd::set_npc_position(boat_npc, at.x, at.y); };
    const int safe = talk(game, {puddock("Out, and the flame still dry! To the boat. Tallow Cove "
                                         "is just west of here.")});
    // Runs when the party enters the map. Coming out of Hollow Rock they stand at column 28 or
    // beyond, so the boat is put at rock_mooring; on the main island it goes to home_mooring. When
    // they are aboard it is left alone, or it would be pulled out from under them. If the tide is
    // rising, out_of_cave is set before the call, so that watch_the_tide already finds it on.
    return {if_(!cmd::check_tag(tag::sailing),
                {if_(cmd::hero_x(0) >= first_column_of_rock, {moor(spot::rock_mooring)},
                     {moor(spot::home_mooring)})}),
            if_(tide_is_rising(),
                {cmd::set_tag(tag::out_of_cave, true), call_script(script_id::watch_the_tide),
                 cmd::suspend_player(), wait_for_map_name(), show(safe), cmd::resume_player()})};
}

}  // namespace

void add_island(GameBuilder& game) {
    Map& map = lay_out(game, map_id::island, plan());
    map.name = "The Downs";
    map.song = song_id::island;
    map.edge = Edge::wrap;
    map.entry_script = script_id::reach_the_island;
    // Battles happen in columns 9 to 17 only, for the map's full height. The jetty, the village
    // and Hollow Rock lie outside, at columns 2, 19 and 28 onwards.
    map.formation_sets.fill({9, 0, 9, map.height}, encounters::meadow);
    add_door(map, door_id::village_gate, spot::village, map_id::village);
    // The door works only until the flame is taken. After the escape its spot is watched by the
    // unseen trigger below, which answers with a line from Wren.
    add_door(map, door_id::cave_mouth, spot::cave_mouth, map_id::cave, -tag::has_flame);

    add_boat(game, map);
    add_puddock(game, map);
    add_grumpcap(game, map);
    map.add_npc(spot::cave_mouth,
                {.picture = walker::nothing,
                 .text_box = talk(game, {wren("It's full of sea. Home, quickly!")}),
                 .activation = Activation::step_on,
                 .appears_if = tag::out_of_cave});
    game.script(script_id::reach_the_island) = {.name = "reach the island",
                                                .body = reach_the_island(game)};
}

}  // namespace keldrave::sample
