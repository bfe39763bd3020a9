// Tallow Cove, where the story begins and ends.

#include "sample/art/props.h"
#include "sample/art/scenery.h"
#include "sample/story/writing.h"

namespace keldrave::sample {

namespace {

// Tile of the lamp room, shared by the camera, the moth and both flames. It lies four rows above
// the `L` in the plan and one column to its right, so moving the lighthouse means changing this
// too.
constexpr Xy lamp = {20, 2};

// The definitions that scenes name.
enum { thief_npc, flame_npc, relit_flame_npc };

// Each character is one tile, and each one used in the rows needs an entry in `features`. The rows
// are all 26 characters long. People, notices and the chest are placed elsewhere by column and row
// counted from 0, so inserting a row or a column here shifts the scenery away from them.
Plan plan() {
    return {.rows = {"tttttttttttttttt~~~~~~~~~~",  //
                     "tttt.tt..ttt.ttt~~~~~~~~~~",  //
                     "tt.............t~~.....~~~",  //
                     "t...............~.......~~",  //
                     "t.......................~~",  //
                     "t.......................~~",  //
                     "t..I......H...O....L....~~",  //
                     "t.b**=**b.*=*.....b*=*..~~",  //
                     "tff..=.....=........=...~~",  //
                     "=====================..~~~",  //
                     "tff...S.=..........=..~~~~",  //
                     "t.......=..W..*....=.~~~~~",  //
                     "t.......=..........=o~~~~~",  //
                     "t..G....=....O...~~#~~~~~~",  //
                     "t.**=====.......~~~#~~~~~~",  //
                     "tt........*....~~~~#~~~~~~",  //
                     "ttt...b~~~~~~~~~~~~~~~~~~~",  //
                     "ttttt~~~~~~~~~~~~~~~~~~~~~",  //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~"},
            .features = {{'.', {}},
                         {'=', {Ground::path}},
                         {'~', {Ground::water}},
                         {'#', {Ground::jetty}},
                         {'t', {.prop = fir()}},
                         {'O', {.prop = oak()}},
                         {'b', {.prop = bush()}},
                         {'*', {.prop = flowers(), .solid_rows = 0}},
                         {'f', {.prop = fence()}},
                         {'S', {.prop = signpost()}},
                         {'W', {.prop = well()}},
                         {'o', {.prop = barrel()}},
                         {'I', {.prop = inn(), .solid_rows = 3}},
                         {'H', {.prop = house(3, sea), .solid_rows = 3}},
                         {'G', {.prop = house(3, teal), .solid_rows = 3}},
                         {'L', {.prop = lighthouse(), .solid_rows = 6}}}};
}

// The walk of 5 tiles matches the distance at which `moth_arrives` creates the moth. Waiting for
// it keeps the next command from starting in mid-flight.
Expr fly(Facing direction) {
    return do_({cmd::play_sound(sound_id::wings, false, true),
                cmd::walk_npc(thief_npc, direction, 5), cmd::wait_for_npc(thief_npc)});
}

// The moth starts at x = 20 + 5 = 25, the last column of the map, and flies 5 tiles left to the
// lamp at 20. Walls and obstruction are off because its way crosses scenery and ends on the tile
// of the flame. They stay off afterwards, so a caller that lets play go on must switch them back.
Expr moth_arrives() {
    return do_({cmd::suspend_npc_walls(), cmd::suspend_obstruction(),
                cmd::create_npc(thief_npc, lamp.x + 5, lamp.y, Facing::left), fly(Facing::left)});
}

// The `talk` calls run while the game is being built and yield box numbers; the returned list is
// what runs in play.
Exprs opening(GameBuilder& game) {
    const int evening =
        talk(game, {gran("Look at her shine, Wren. Your father's fleet comes home "
                         "tonight, and that lamp will walk them in past the rocks.")});
    const int theft = talk(game, {wren("Gran... was that a MOTH?")});
    // Gran's first box here also gives the bun, so the party has it by the time the player can
    // move.
    const int errand = talk(
        game, {gran("The size of a sofa! It has taken our flame to Hollow Rock, and no other "
                    "fire will burn in that lamp."),
               wren("Then I'll fetch it back before dark."),
               gran("You'll need a boat. Take the road west to Puddock's pond and borrow his. "
                    "And buy a boathook at the inn first!",
                    {.gives_item = item_id::bun}),
               narrator("Arrow keys walk. Enter talks and chooses. Esc opens the menu, where the "
                        "Notebook always knows what to do next.")});
    // The first call puts the clock in its stopped, hidden state, as the party has no flame yet.
    // `lamp_dark` is set between the two flights, so the flame vanishes while the moth is on it.
    // Walls and obstruction come back only after the moth is destroyed, and `look_at_party` must
    // run before the player is released, or the camera would stay at the lamp.
    return {call_script(script_id::watch_the_tide),
            cmd::suspend_player(),
            cmd::set_hero_direction(0, Facing::right),
            wait_for_map_name(),
            look_at(lamp),
            show(evening),
            cmd::stop_song(),
            moth_arrives(),
            cmd::wait(8),
            cmd::set_tag(tag::lamp_dark, true),
            fly(Facing::right),
            cmd::destroy_npc(thief_npc),
            cmd::resume_npc_walls(),
            cmd::resume_obstruction(),
            show(theft),
            look_at_party(),
            cmd::play_song(song_id::village),
            show(errand),
            cmd::resume_player()};
}

// Runs from the lighthouse door once the party has the flame. It closes with `game_over`, so it
// never gives control back to the player and does not restore the walls that `moth_arrives`
// suspends.
Exprs ending(GameBuilder& game) {
    // The flame leaves the inventory through this box, before the lamp is lit.
    const int climb =
        talk(game, {narrator("Ninety-nine steps, two at a time. Wren unscrews the jam jar...",
                             {.takes_item = item_id::flame})});
    const int lit = talk(game, {puddock("Oh, I say. That IS a good lamp.")});
    const int guest =
        talk(game, {moth("It is even nicer up here. I shall keep the glass dusted.")});
    const int home = talk(game, {narrator("One by one the boats came round the rocks, and the last "
                                          "had a red sail, and Wren's father at the tiller.")});
    const int with_moth =
        talk(game, {narrator("Sailors still tell of the light at Tallow Cove, which "
                             "winks. That is only the moth, going round.")});
    const int without_moth =
        talk(game, {narrator("Next morning Wren rowed a candle out to Hollow Rock. "
                             "Nobody should have to sit in the dark.")});
    // An expression rather than a value: the script checks the tag at each of the three branches
    // that use it, and so the moth's visit, the picture and the last words agree.
    const Expr invited = cmd::check_tag(tag::moth_invited);
    // Setting `lamp_relit` makes the second flame appear at the lamp while the camera is on it.
    // The backdrop is changed between the fade out and the fade in, so the village is not seen
    // switching to the picture.
    return {cmd::suspend_player(),
            cmd::stop_song(),
            show(climb),
            look_at(lamp),
            cmd::wait(10),
            cmd::play_sound(sound_id::chime, false, true),
            cmd::set_tag(tag::lamp_relit, true),
            cmd::wait(15),
            cmd::play_song(song_id::ending),
            show(lit),
            if_(invited, {moth_arrives(), show(guest)}),
            cmd::fade_out(0, 0, 0),
            if_(invited, {cmd::show_backdrop(backdrop_id::homecoming_with_moth)},
                {cmd::show_backdrop(backdrop_id::homecoming)}),
            cmd::wait(1),
            cmd::fade_in(),
            cmd::wait(25),
            show(home),
            if_(invited, {show(with_moth)}, {show(without_moth)}),
            cmd::show_backdrop(backdrop_id::the_end),
            cmd::wait(20),
            cmd::wait_for_key(-1),
            cmd::fade_out(0, 0, 0),
            cmd::game_over()};
}

// Sets up everything at the lighthouse that depends on the state of the lamp: the moth, the two
// flames and the door.
void add_lighthouse(GameBuilder& game, Map& map) {
    // Only defined here, not placed on the map; `moth_arrives` creates it when a scene needs it.
    map.npc(thief_npc) = {.picture = walker::moth, .movement = Movement::walk_in_place};
    // A definition has one condition, so the flame needs two of them on the same tile. Before the
    // theft the first shows, because `lamp_dark` is unset. After it neither does, and in the
    // ending the second appears while `lamp_dark` is still set.
    for (const auto& [npc, lit_if] :
         {std::pair{flame_npc, -tag::lamp_dark}, {relit_flame_npc, tag::lamp_relit}}) {
        map.place(npc, lamp).npc(npc) = {
            .picture = walker::flame, .movement = Movement::walk_in_place, .appears_if = lit_if};
    }
    // Without the flame Wren only says this line; with `has_flame` set, the ending script runs
    // instead of the box.
    const Box stairs = wren("No use climbing all those stairs without the flame.",
                            {.instead_script = script_id::ending, .instead_if = tag::has_flame});
    // The solid rows of the lighthouse cover its door. The tile has to be open, since the door
    // works by being stepped on.
    map.walls.set(spot::lighthouse_door, 0);
    map.add_npc(spot::lighthouse_door, {.picture = walker::nothing,
                                        .text_box = talk(game, {stairs}),
                                        .activation = Activation::step_on});
}

void add_villagers(GameBuilder& game, Map& map) {
    // The order matters, as the first condition that holds wins. Puddock is still in the party
    // when the flame is found, so with `frog_joined` first Gran would never get to speak of the
    // flame. The last box is for the time before either.
    const int gran_says = first_of(
        game,
        {{tag::has_flame, talk(game, {gran("You have it! Quick, child, up the lighthouse. I can "
                                           "see sails!")})},
         {tag::frog_joined,
          talk(game, {gran("Evening, Puddock. Still on dry land, you two? If you have lost the "
                           "thread, Wren, look in your Notebook.")})}},
        talk(game, {gran("West along the road to Puddock's pond. If you get hurt, eat a bun. It "
                         "has always worked for me.")}));
    map.add_npc(spot::gran, {.picture = walker::gran, .text_box = gran_says}, Facing::left);

    // Only a name is given, so the style stays at the default for villagers.
    const Speaker fisher = {"Old Ned"};
    // Column 19, row 15 is the last jetty tile in the plan, with water on the other sides.
    map.add_npc({19, 15},
                {.picture = walker::fisher,
                 .text_box = talk(
                     game, {fisher("Moths laugh at fire, you know. But get their wings wet and "
                                   "they're just a sad dishcloth.")}),
                 .on_use = OnUse::face_leader_and_turn_back});
    const Speaker child = {"Tuppence"};
    map.add_npc(
        {11, 13},
        {.picture = walker::child,
         .movement = Movement::wander,
         .speed = 2,
         .text_box = talk(
             game, {child("Smugglers hid a pearl in Hollow Rock! You walk right INTO the wall, "
                          "between two crystals. My brother said.")})});
    map.add_npc({15, 7}, {.picture = walker::cat,
                          .movement = Movement::walk_in_place,
                          .text_box = talk(
                              game, {narrator("The cat saw the whole thing and did nothing.")})});

    // The tile of the `S` in the plan. The picture of the signpost comes from there, and this adds
    // only the words.
    add_notice(map, {6, 10}, talk(game, {narrator("West: the Downs, and Puddock's pond.")}));
    // The house doors are only drawn. This notice and the one for `G` sit one column right of
    // their letters, just above the path that leads up to each house.
    add_notice(map, {11, 6},
               talk(game, {wren("Home. Father's supper is on the stove, so I had "
                                "better get him here to eat it.")}));
    add_notice(map, {4, 13},
               talk(game, {narrator("A note on the door: GONE FISHING. "
                                    "(Twelve yards away. Ned.)")}));
    add_chest(game, map, {22, 3}, item_id::salts, tag::village_chest);
}

}  // namespace

// The plan has to be laid out first, because the doors and the lighthouse clear wall tiles that it
// makes solid.
void add_village(GameBuilder& game) {
    Map& map = lay_out(game, map_id::village, plan());
    map.name = "Tallow Cove";
    map.song = song_id::village;
    add_door(map, door_id::village_gate, spot::village_gate, map_id::island);
    add_door(map, door_id::inn_door, spot::inn_door, map_id::inn);
    add_lighthouse(game, map);
    add_villagers(game, map);
    // The scripts are filled in last, but the lighthouse door can already name the ending, as it
    // refers to it by number only.
    game.script(script_id::opening) = {.name = "opening", .body = opening(game)};
    game.script(script_id::ending) = {.name = "ending", .body = ending(game)};
}

}  // namespace keldrave::sample
