/*
 * Puts the whole game together in one GameBuilder and returns it, ready for main to write out. The
 * title, settings and font go in first, then every add function runs in turn on that same builder.
 * The settings already name maps, scripts and songs by id, although the parts that fill those in
 * run later, so an id used there needs some part to define it.
 */
#include "sample/sample_game.h"

#include "core/video/font.h"
#include "sample/parts.h"

namespace keldrave::sample {

namespace {

General settings() {
    return {.title = "The Lamp Thief",
            .about = "A short tale for Keldrave",
            .start_map = map_id::village,
            .start = spot::start,
            .money = 60,
            .skips_title = false,
            .skips_load_screen = false,
            .title_backdrop = backdrop_id::title,
            .new_game_script = script_id::opening,
            .load_game_script = script_id::watch_the_tide,
            .death_script = script_id::wake_at_the_inn,
            .title_song = song_id::title,
            .victory_song = song_id::victory,
            .accept_sound = sound_id::accept,
            .cancel_sound = sound_id::cancel,
            .cursor_sound = sound_id::cursor,
            .text_sound = sound_id::text,
            .death_sound = sound_id::vanish,
            .caterpillar = true,
            .meters_pause_in_submenus = true,
            .meters_pause_in_menus = true};
}

// The font is a run of words, packed one at a time in their own order.
Bytes built_in_font() {
    Font font{};
    load_default_font(font);
    Bytes bytes;
    for (const int word : font) bytes += pack_words({word});
    return bytes;
}

}  // namespace

GameBuilder sample_game() {
    GameBuilder game;
    game.prefix = "lamp";
    game.general = settings();
    game.font = built_in_font();
    // A function declared in parts.h has no effect on the game until it is listed here.
    for (const auto add : {add_palette, add_backdrops, add_walkers, add_fighters, add_monsters,
                           add_effects, add_songs, add_sounds, add_attacks, add_items, add_heroes,
                           add_enemies, add_village, add_inn, add_island, add_cave, add_menus}) {
        add(game);
    }
    return game;
}

}  // namespace keldrave::sample
