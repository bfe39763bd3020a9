/*
 * Keeps a countdown on the screen while the party carries the flame out of the cave, and washes
 * the party out if it runs down. One condition on two story tags decides everything, and
 * `watch_the_tide` brings timer, labels and random battles into line with it. It has to be called
 * again whenever one of those tags changes. When time is up, the second script changes a tag
 * itself and then makes that call.
 */
#include "sample/story/tide.h"

namespace keldrave::sample {

namespace {

constexpr int timer = 0;
constexpr int seconds = 25;
constexpr int ticks_per_second = 55;

constexpr int clock_string = 0;
constexpr int label_string = 1;
constexpr int visible_bit = 0;

Exprs watch_the_tide() {
    const Exprs start = {cmd::suspend_random_battles(),
                         cmd::play_song(song_id::boss),
                         cmd::set_string(label_string, literal("High tide in")),
                         cmd::position_string(label_string, 92, 6),
                         cmd::position_string(clock_string, 196, 6),
                         cmd::string_color(clock_string, gold[4], clear),
                         cmd::set_timer(timer, seconds, ticks_per_second, script_id::tide_comes_in,
                                        clock_string, 0)};
    // Both string bits are set outside the branch, so the same script that shows the clock also
    // hides it.
    return {if_(tide_is_rising(), start, {cmd::stop_timer(timer), cmd::resume_random_battles()}),
            cmd::set_string_bit(label_string, visible_bit, tide_is_rising()),
            cmd::set_string_bit(clock_string, visible_bit, tide_is_rising())};
}

// Being too slow costs only money and dignity.
Exprs tide_comes_in(GameBuilder& game) {
    const int washed_out =
        talk(game, {narrator("WHOOSH. The sea picks the party up, empties its pockets and puts it "
                             "out of the door. Luckily, jam jars float."),
                    puddock("Most refreshing. To the boat! Tallow Cove is just west of here.")});
    // `out_of_cave` is set before the call, so `watch_the_tide` finds the condition false, stops
    // the timer, hides the clock and lets random battles resume. In the other order it would start
    // a new countdown.
    return {cmd::suspend_player(),
            cmd::wait_for_hero(0),
            cmd::play_sound(sound_id::rumble, false, true),
            cmd::set_tag(tag::out_of_cave, true),
            call_script(script_id::watch_the_tide),
            cmd::set_money(cmd::party_money() / 2),
            cmd::use_door(door_id::cave_mouth),
            wait_for_map_name(),
            show(washed_out),
            cmd::resume_player()};
}

}  // namespace

// Builds an expression for scripts to work out when they run, so it follows the tags as they are
// during play.
Expr tide_is_rising() {
    return cmd::check_tag(tag::has_flame) && !cmd::check_tag(tag::out_of_cave);
}

void add_tide(GameBuilder& game) {
    game.script(script_id::watch_the_tide) = {.name = "watch the tide", .body = watch_the_tide()};
    game.script(script_id::tide_comes_in) = {.name = "tide comes in", .body = tide_comes_in(game)};
}

}  // namespace keldrave::sample
