// Hollow Rock, and the moth that lives at the back of it.

#include "sample/art/props.h"
#include "sample/art/scenery.h"
#include "sample/story/tide.h"
#include "sample/story/writing.h"

namespace keldrave::sample {

namespace {

// The middle of the lair, straight above the one-tile passage at column 21 that leads into it. The
// flame sits one tile higher, at (21, 2).
constexpr Xy perch = {21, 3};

// Each character is one tile, 28 across and 22 down, and is looked up in features. The four t
// tiles in row 10 are the only way into the pocket at columns 1 to 3, so replacing them with rock
// would seal it.
Plan plan() {
    return {.rows = {"############################",  //
                     "############################",  //
                     "##################c.....c###",  //
                     "#################.........##",  //
                     "#################.~~...~~.##",  //
                     "#################c~~...~~c##",  //
                     "##################.......###",  //
                     "#####################.######",  //
                     "#c..####.....########.######",  //
                     "#...####c.......cs.....c####",  //
                     "#...tttt....o..........#####",  //
                     "########c..~~~..############",  //
                     "#########..~~~..############",  //
                     "##########.~~~...###########",  //
                     "##########..~~....o#########",  //
                     "###########..........#######",  //
                     "###c...######...~~....c..###",  //
                     "##.......####...~~.......###",  //
                     "##..~~..........o.....######",  //
                     "##..~~...o....##############",  //
                     "###.....####################",  //
                     "####.#######################"},
            .features = {{'#', {Ground::rock}},
                         {'t', {Ground::tunnel}},
                         {'.', {Ground::gravel}},
                         {'~', {Ground::water}},
                         {'c', {Ground::gravel, crystals()}},
                         {'o', {Ground::gravel, boulder()}},
                         {'s', {Ground::gravel, spring()}}},
            .underground = true};
}

// There are three ways through. Offering with 60 gold pays 20, shows gives_way and leaves the
// script, so no fight follows. Offering with 15 fails to pay, shows too_poor and goes on to the
// fight. Refusing skips both and fights at once. Payment and victory both end in gives_way, which
// turns on past_toll and so removes the crab; after a defeat the tag stays off and he is still
// there.
Exprs toll(GameBuilder& game) {
    constexpr int price = 20;
    constexpr Speaker crab = {"Pinchling"};
    // The refusal turns the tag off instead of leaving it alone. Otherwise a player who had
    // offered before and come back would still count as offering.
    const int demands = talk(
        game, {crab("Halt! Moth's orders. Twenty gold to pass, or me and my brother get snippy.",
                    {.choices = {{"Pay the toll", tag::offers_toll},
                                 {"Certainly not", -tag::offers_toll}}})});
    const int too_poor = talk(game, {crab("That's not twenty, that's mostly buttons. Get 'em!")});
    const int gives_way = talk(
        game,
        {crab("Right you are. Follow the pools north, then turn east at the spring. Mind the bats.",
              {.sets_tag = tag::past_toll})});
    const Expr offered = cmd::check_tag(tag::offers_toll);
    return {show(demands), if_(offered && cmd::pay_money(price), {show(gives_way), exit_script()}),
            if_(offered, {show(too_poor)}),
            if_(cmd::fight_formation(formation_id::toll_keepers), {show(gives_way)})};
}

// The replies are made before the question, because the choice at the end of sorry must already
// know the boxes it leads to. Inviting the moth turns on moth_invited and leads to invited; the
// other answer turns on nothing and falls through to scolded.
Exprs after_the_fight(GameBuilder& game) {
    const int invited = talk(game, {moth("Live THERE? By the lamp? Every night? Oh! I'll just "
                                         "pack my dust.")});
    const int scolded = talk(game, {moth("No. You're right. I'm sorry. I shall get used to it.")});
    const int sorry = talk(
        game, {moth("Stop, stop, I'm all soggy! Take it. I only wanted it because... I am afraid "
                    "of the dark."),
               narrator("Wren scoops the flame into a jam jar.", {.gives_item = item_id::flame}),
               wren("A moth, afraid of the dark. Well...",
                    {.choices = {{"Live with us!", tag::moth_invited}, {"Don't steal.", 0}},
                     .next_box = first_of(game, {{tag::moth_invited, invited}}, scolded)})});
    const int run = talk(game, {puddock("That noise is the tide, and this cave fills to the roof. "
                                        "I shall be fine, but you had better RUN. Back the way we "
                                        "came!")});
    // has_flame is set after the talk, since the moth, the flame and the trigger all appear only
    // while it is off. The shaking moves the camera down 3 and up 3, six times, so it ends where
    // it began, and look_at_party then brings it back from the perch. The item itself is handed
    // over by a box in sorry.
    return {cmd::stop_song(),
            show(sorry),
            cmd::set_tag(tag::has_flame, true),
            cmd::play_sound(sound_id::rumble, false, true),
            for_(local_var(0), 1, 6,
                 {cmd::put_camera(cmd::camera_x(), cmd::camera_y() + 3), cmd::wait(1),
                  cmd::put_camera(cmd::camera_x(), cmd::camera_y() - 3), cmd::wait(1)}),
            look_at_party(),
            show(run),
            call_script(script_id::watch_the_tide)};
}

// The commands from after_the_fight are spliced into this script under the condition, so they run
// only after a victory. resume_player stands outside the condition, so that undoing suspend_player
// does not depend on the result.
Exprs meet_the_moth(GameBuilder& game) {
    const int quarrel =
        talk(game, {moth("Lovely lamp. Lovely, lovely lamp. Mine."),
                    wren("It's not! There are twelve boats out there that need it!"),
                    moth("Then they should have thought of that before making it so SHINY."),
                    puddock("Stand back, Wren. I feel a Bubble coming on.")});
    return {cmd::suspend_player(),
            look_at(perch),
            cmd::walk_hero(0, Facing::up, 2),
            cmd::wait_for_hero(0),
            cmd::play_sound(sound_id::wings, false, true),
            show(quarrel),
            if_(cmd::fight_formation(formation_id::moth), after_the_fight(game)),
            cmd::resume_player()};
}

void add_lair(GameBuilder& game, Map& map) {
    for (const auto& [picture, at] :
         {std::pair{walker::moth, perch}, {walker::flame, {perch.x, perch.y - 1}}}) {
        map.add_npc(at, {.picture = picture,
                         .movement = Movement::walk_in_place,
                         .appears_if = -tag::has_flame});
    }
    // An unseen trigger that shares its tag with the moth, so walking back out with the flame does
    // not start the scene again.
    map.add_npc(spot::lair_entrance, {.picture = walker::nothing,
                                      .activation = Activation::step_on,
                                      .appears_if = -tag::has_flame,
                                      .script = script_id::meet_the_moth});
    game.script(script_id::meet_the_moth) = {.name = "meet the moth", .body = meet_the_moth(game)};
}

}  // namespace

void add_cave(GameBuilder& game) {
    Map& map = lay_out(game, map_id::cave, plan());
    map.name = "Hollow Rock";
    map.song = song_id::cave;
    // Battles cover columns 0 to 15 of rows 9 to 19, and columns 16 to 27 of rows 12 to 19. That
    // leaves the lair, the passage to it, the spring and the way in from outside free of them.
    map.formation_sets.fill({0, 9, 16, 11}, encounters::cave);
    map.formation_sets.fill({16, 12, 12, 8}, encounters::cave);
    add_door(map, door_id::cave_mouth, spot::cave_exit, map_id::island);

    add_chest(game, map, spot::cave_chest, item_id::oilskin, tag::cave_chest);
    add_chest(game, map, spot::hidden_chest, item_id::pearl, tag::hidden_chest);
    const int drink =
        talk(game, {narrator("The spring is cold and sweet. Everyone feels as good as "
                             "new. This would be a wise place to save.",
                             {.inn_price = 0})});
    map.add_npc(spot::spring, {.picture = walker::nothing,
                               .text_box = drink,
                               .script = script_id::play_sound,
                               .script_argument = sound_id::heal});
    map.add_npc(spot::toll_keeper, {.picture = walker::pinchling,
                                    .movement = Movement::walk_in_place,
                                    .appears_if = -tag::past_toll,
                                    .script = script_id::toll});
    game.script(script_id::toll) = {.name = "toll", .body = toll(game)};
    add_lair(game, map);
    add_tide(game);
}

}  // namespace keldrave::sample
