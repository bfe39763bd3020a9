// The general data, and the small lumps that say what the game is called and how old it is.

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

// Most of these are the highest id in use, not the number of entries. Maps 0 and 5 alone give 5,
// which agrees with the lumps, because records_of also writes a record for each id between them.
void put_record_counts(Record& record, const GameBuilder& game) {
    record.words(0, {last_id(game.maps)});
    // The seven kinds take words 26 to 32, in the order of SpriteKind, and the tile sets follow at
    // 33.
    for (int kind = 0; kind < sprite_kind_count; ++kind)
        record.words(26 + kind, {last_id(game.sprites[kind])});
    record.words(33, {last_id(game.tilesets), last_id(game.attacks), last_id(game.heroes),
                      last_id(game.enemies), last_id(game.formations), last_id(game.palettes),
                      last_id(game.boxes)});
    record.words(55, {last_id(game.vehicles)});
    record.words(77, {last_id(game.sounds)});
    // Without true colour only master palette 0 is written, so the last id has to be 0 whatever
    // the table holds.
    record.words(79, {game.version.true_color ? last_id(game.master_palettes) : 0});
    record.words(82, {last_id(game.items)});
    record.words(97, {last_id(game.shops)});
    // Scripts can show only the backdrops below this number.
    record.words(100, {last_id(game.backdrops) + 1});
    record.words(172, {last_id(game.songs)});

    // Versions that store no menu entries leave both menu words alone.
    if (game.version.record_sizes.menu_entry == 0) return;
    int entries = 0;
    for (const auto& [id, menu] : game.menus) entries += std::ssize(menu.entries);
    // Entries are numbered through all the menus together, and this is the last number: menus with
    // 4, 2 and 3 entries give 8.
    record.words(80, {last_id(game.menus), entries - 1});
}

// Fills the words between those of put_record_counts. The two share one record, so a new setting
// needs a word that neither of them, nor general_data, already uses.
void put_settings(Record& record, const General& general) {
    record.words(
        1, {general.title_backdrop, plus_one(general.title_song), plus_one(general.victory_song)});
    record.words(41, {general.new_game_script, general.death_script});
    record.words(57, {general.load_game_script});
    record.words(59, {general.dissolve_style});
    record.words(61,
                 {general.poison_mark, general.stun_mark, general.damage_cap, general.mute_mark});
    record.stats(65, general.stat_caps);
    record.words(78, {general.master_palette});
    record.words(96, {general.money});
    record.words(102, {general.start.x, general.start.y, general.start_map});
    record.words(171, {plus_one(general.death_sound)});
    record.words(173, {plus_one(general.accept_sound), plus_one(general.cancel_sound),
                       plus_one(general.cursor_sound), plus_one(general.text_sound)});
}

// The position in a list decides the bit, so the order of the flags is part of the file format.
// The second list goes on in the same word at bit 8.
void put_options(Record& record, const General& general) {
    record.bits(101, 0,
                {general.meters_pause_in_submenus, general.caterpillar, general.level_up_keeps_hp,
                 general.level_up_keeps_mp, general.inn_leaves_dead, general.team_instead_of_order,
                 general.hides_ready_bars, general.hides_hp_bars});
    record.bits(101, 8,
                {general.no_debug_keys, general.level_up_adds_bonuses,
                 general.scripts_may_retrigger, general.skips_title, general.skips_load_screen,
                 general.meters_pause_in_menus, general.hides_hero_pointer});
    record.bits(177, 0, {general.pushed_npcs_may_overlap, general.no_running});
}

// Lays out 500 words in layers: counts, settings, options, then the words that depend on the
// version.
Bytes general_data(const GameBuilder& game) {
    Record record(1000);
    put_record_counts(record, game);
    put_settings(record, game.general);
    put_options(record, game.general);
    record.words(5, {game.version.latest_password_form ? 256 : 0});
    record.words(94, {none, game.version.format});  // no password
    // These come last, so that a description can replace any word set above. An entry for word 96,
    // for example, overrides the money.
    for (const auto& [word, value] : game.general.words) record.words(word, {value});
    return whole_array(Bytes(record));
}

// The record is two halves of 40 bytes: the title from word 0 and the text about the game from
// word 20.
Bytes browser_lines(const General& general) {
    Record record(80);
    record.byte_string(0, general.title, 38);
    record.byte_string(20, general.about, 38);
    return record;
}

}  // namespace

void add_general_lumps(Lumps& lumps, const GameBuilder& game) {
    require_room(game.prefix.size(), 8, "the prefix");
    lumps["archinym.lmp"] = game.prefix + "\r\nKeldrave game builder\r\n";
    lumps["browse.txt"] = browser_lines(game.general);
    lumps[".gen"] = general_data(game);

    const Version& version = game.version;
    // The lump is left out, not written as zero, when the version has no fixes done.
    if (version.fixes_done != 0) lumps["fixbits.bin"] = pack_words({version.fixes_done});
    if (version.stores_record_sizes) {
        // These are the same sizes that the other layouts cut and pad their records to, so what is
        // declared here matches what is written. The order of the list is the order in the file.
        const RecordSizes& sizes = version.record_sizes;
        lumps["binsize.bin"] =
            pack_words({sizes.attack, sizes.ware, sizes.song, sizes.sound, sizes.map, sizes.menu,
                        sizes.menu_entry, sizes.ui_colors, sizes.text_box});
    }
}

}  // namespace keldrave::builder
