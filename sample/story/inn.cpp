// The Snug Limpet: beds, a shop, and where a beaten party wakes up.

#include "sample/art/props.h"
#include "sample/art/scenery.h"
#include "sample/story/writing.h"

namespace keldrave::sample {

namespace {

// The boards between the two beds, one row below them, so that the party wakes on a free tile.
constexpr Xy bedside = {13, 4};
constexpr Speaker innkeeper = {"Marigold"};
constexpr Speaker chandler = {"Mr Tack"};

Plan plan() {
    return {.rows = {"#--------------#",  //
                     "#--------w-w-w-#",  //
                     "#S.S..H........#",  //
                     "#...........B.B#",  //
                     "#o.............#",  //
                     "#oT............#",  //
                     "#..........T...#",  //
                     "#.....R........#",  //
                     "#o............o#",  //
                     "#######.########"},
            .features = {{'#', {Ground::rock}},
                         {'-', {Ground::plaster}},
                         {'.', {Ground::boards}},
                         {'w', {Ground::plaster, window()}},
                         {'S', {Ground::boards, shelves(), 2}},
                         {'H', {Ground::boards, hearth(), 2}},
                         {'B', {Ground::boards, bed(), 2}},
                         {'T', {Ground::boards, table()}},
                         {'o', {Ground::boards, barrel()}},
                         {'R', {Ground::boards, rug(), 0}}}};
}

// Runs when the party is beaten, as the settings name it for death_script. The C++ loop makes two
// commands, one for HP and one for MP, and the script's loop then runs both for party slots 0 and
// 1. Each reads the hero's maximum and writes it to the current value.
Exprs wake_at_the_inn(GameBuilder& game) {
    const int found = talk(game, {innkeeper("There you are, awake. You washed up on my step like a "
                                            "wet sock. No charge. Off you go and try again!")});
    const Expr slot = local_var(0);
    Exprs heal;
    for (const StatId stat : {StatId::hp, StatId::mp})
        heal.push_back(cmd::set_hero_stat(slot, stat, cmd::get_hero_stat(slot, stat, true), false));
    // The text waits until the map's name has gone, and the player is held still from before the
    // teleport until after the text is shown.
    return {cmd::suspend_player(),
            for_(slot, 0, 1, heal),
            cmd::teleport(map_id::inn, bedside.x, bedside.y),
            cmd::set_hero_direction(0, Facing::down),
            cmd::camera_follows_hero(0),
            wait_for_map_name(),
            show(found),
            cmd::resume_player()};
}

}  // namespace

void add_inn(GameBuilder& game) {
    Map& map = lay_out(game, map_id::inn, plan());
    map.name = "The Snug Limpet";
    map.song = song_id::village;
    add_door(map, door_id::inn_door, spot::inn_exit, map_id::village);

    // A shop that a text box opens has that box behind it, so a script opens these.
    game.script(script_id::trade) = {
        .name = "trade",
        .args = 1,
        .body = {cmd::wait_for_text_box(), cmd::open_shop(local_var(0))}};
    // Speaking to the trader opens the greeting and starts trade with the shop's id as its
    // argument. trade reads that as local_var(0) and opens the shop once the box has closed.
    const auto trader = [&](int picture, int shop, const Box& greeting) {
        return Npc{.picture = picture,
                   .text_box = talk(game, {greeting}),
                   .script = script_id::trade,
                   .script_argument = shop};
    };
    Npc tack = trader(walker::chandler, shop_id::chandler,
                      chandler("Hunting a moth? You'll want a boathook and an oilskin. Mind you "
                               "Equip them, they do no good in a bag."));
    map.add_npc(spot::chandler, tack);
    // Only the picture changes after the first one is placed, so both share the box and shop made
    // by the single call to trader.
    tack.picture = walker::nothing;  // to be spoken to across the counter
    map.add_npc({spot::chandler.x, spot::chandler.y + 1}, tack);
    // The five coins in the greeting repeat the inn's price in the shop record, so the two must
    // change together.
    map.add_npc(spot::innkeeper,
                trader(walker::innkeeper, shop_id::inn,
                       innkeeper("A nap is five coins, dear, and cures everything.")));

    game.script(script_id::wake_at_the_inn) = {.name = "wake at the inn",
                                               .body = wake_at_the_inn(game)};
}

}  // namespace keldrave::sample
