/*
 * Brings a game's data files from an old format to the current one. The table near the end pairs
 * each old format with the function that leads to the next, and upgrade_formats walks it from the
 * game's own format, saving the general data after each step. The steps depend on their order,
 * since a later one works on files and record counts that earlier ones have put in place. Two of
 * them also allow for an earlier run that was cut short.
 */
#include "data/upgrade/formats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/base/bits.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/array_file.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "core/ui/load_bsave.h"
#include "core/video/font.h"
#include "core/video/palette16.h"
#include "core/video/text.h"
#include "data/color/palettes.h"
#include "data/combat/attacks.h"
#include "data/combat/stats.h"
#include "data/general/general_data.h"
#include "data/map/doors.h"
#include "data/map/map_lumps.h"
#include "data/map/tile_animation.h"
#include "data/map/tile_map_file.h"
#include "data/text/text_boxes.h"
#include "data/upgrade/lump_edits.h"
#include "data/upgrade/password.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

// Before format 3 every game had room for the same numbers of records.
constexpr int old_map_count = 20;
constexpr int old_tileset_count = 15;
constexpr int old_text_box_count = 1000;

// These are the highest record numbers, not counts: 15 tilesets give 14 and 1000 text boxes give
// 999.
constexpr std::array<std::pair<Gen, int>, 14> old_last_records = {{
    {Gen::last_hero_picture, 40},
    {Gen::last_small_enemy_picture, 149},
    {Gen::last_medium_enemy_picture, 79},
    {Gen::last_large_enemy_picture, 29},
    {Gen::last_walkabout_picture, 119},
    {Gen::last_weapon_picture, 149},
    {Gen::last_attack_picture, 99},
    {Gen::last_tileset, old_tileset_count - 1},
    {Gen::last_attack, 200},
    {Gen::last_hero, 59},
    {Gen::last_enemy, 500},
    {Gen::last_formation, 1000},
    {Gen::last_palette16, 99},
    {Gen::last_text_box, old_text_box_count - 1},
}};

// Format 1 gave a meaning to the end of a text box's record.
void upgrade_to_format1() {
    // In the layout that read_text_box decodes, this is where the money action starts. The lines
    // and the actions up to the next box are kept; money, door, item, the last two hero words, the
    // flags, choices and look become zero.
    constexpr int first_new_byte = 331;
    upgrade_log("Flushing New Text Data...");
    for (int box = 0; box < old_text_box_count; ++box) {
        TextBoxRecord record = LoadTextBox(box).value_or(TextBoxRecord{});
        std::ranges::fill(std::span(record).subspan(first_new_byte), 0);
        SaveTextBox(record, box);
    }
}

// The doors of all maps used to be one whole-array file.
void convert_doors() {
    constexpr std::size_t words_per_map = 300;
    upgrade_log("Updating Door Format...");
    std::vector<int> words(old_map_count * words_per_map);
    if (file_exists(game_lump(".dor"))) load_bsave(game_lump(".dor"), words, "No doors");
    // Written in one go from the start of the file, 20 maps of 300 words each. Without an old file
    // the words are still zeros.
    write_record(door_file(), 0, words);
}

// Replaces the game's font file whatever it held, and puts the same font into use at once.
void install_default_font() {
    upgrade_log("Enforcing default font");
    load_default_font(font_data);
    save_bsave(game_lump(".fnt"), font_data, font_byte_count);
    set_font(font_data);
}

// Animated tiles used to flip between two neighbours, all in the same way.
void write_old_tile_animation() {
    // Played by advance_tile_pattern, the offset moves to 1 after three ticks and back to 0 after
    // three more.
    constexpr TilePattern flip = {.first_tile = 112,
                                  .steps = {{{TileOperation::wait, 3},
                                             {TileOperation::right, 1},
                                             {TileOperation::wait, 3},
                                             {TileOperation::left, 1}}}};
    upgrade_log("rpgfix:Making AniMaptiles Backward Compatable");
    for (int set = 0; set < old_tileset_count; ++set) save_tile_animation(set, {flip, flip});
}

void renumber_animated_tile(int map) {
    constexpr std::uint8_t old_number = 158;
    constexpr std::uint8_t new_number = 206;
    upgrade_log(fmt::format(" map {}", map));
    const Path file = get_map_lump_name(map, MapLump::tiles);
    load_bsave(file, {}, "Map not loaded");  // only for its prompt
    TileMap tiles = LoadTileMap(file, 1);
    // With no tiles loaded there is nothing to renumber, and nothing is saved over the map's file.
    if (tiles.bytes.empty()) return;
    std::ranges::replace(tiles.bytes, old_number, new_number);
    SaveTileMap(file, tiles, 1);
}

void upgrade_to_format2() {
    convert_doors();
    install_default_font();
    write_old_tile_animation();
    // The general data holds the last map's number, so that map is included.
    for (int map = 0; map <= gen[Gen::last_map]; ++map) renumber_animated_tile(map);
}

void upgrade_to_format3() {
    move_password_to_second_form();
    upgrade_log("Put record count defaults in GEN...");
    // Overwrites whatever these words held before.
    for (const auto& [word, last] : old_last_records) gen[word] = last;
}

// Format 4 has a word for the target stat, and gave a meaning to bits that held leftovers.
void upgrade_attack_bits(std::span<int> attack) {
    constexpr int target_stat_word = 18;
    constexpr int flags_word = 20;
    // Ranges with both ends included. Bits 3 to 20 and bit 59 are outside them and keep their
    // values.
    constexpr std::array<std::pair<int, int>, 3> new_bits = {{{2, 2}, {21, 58}, {60, 63}}};
    // Read before the clearing below, so the target stat comes from the flags as the game stored
    // them.
    const bool hits_mp = readbit(attack, flags_word, to_int(AttackFlag::hits_mp));
    attack[target_stat_word] = to_int(hits_mp ? Stat::mp : Stat::hp);
    for (const auto& [first, last] : new_bits) {
        for (int bit = first; bit <= last; ++bit) setbit(attack, flags_word, bit, false);
    }
}

void upgrade_to_format4() {
    upgrade_log("Clearing New Attack Bitsets...");
    set_option(GameOption::no_ready_bars, false);
    set_option(GameOption::no_hp_bars, false);
    // The format number in memory is already raised at this point, so save_gen as the mark of
    // completion records that the attacks are converted. An interrupted run can then tell whether
    // to convert them again.
    convert_records(attack_records(), upgrade_attack_bits, save_gen);
}

// A game without any colours keeps all of its palettes.
int last_used_palette(const OldPalettes& palettes) {
    // Searches from the end, so blank palettes between used ones count as used: with colours only
    // in 0 and 7 the result is 7, and eight palettes are kept.
    const int last = static_cast<int>(palettes.size()) - 1;
    for (int n = last; n >= 0; --n) {
        if (palettes[n] != Palette16{}) return n;
    }
    return last;
}

void upgrade_to_format5() {
    upgrade_log("Upgrading 16-color Palette Format...");

    // An upgrade that was cut short may have got this far.
    BinaryFile lump = open_for_reading(palette16_file());
    // The marker means that the file was already replaced while the general data still had the old
    // format number. Converting it again would read the new layout as the old one.
    if (read_word(lump) == palette16_file_marker) return;

    const OldPalettes palettes = load_old_palettes16();
    const int last = last_used_palette(palettes);
    upgrade_log(fmt::format("Last used palette is {}", last));
    std::vector<std::uint8_t> content = words_to_bytes(std::array{palette16_file_marker, last});
    // Pads the two header words to the size of one palette, so palette n lies in slot n + 1.
    content.resize(sizeof(Palette16));
    for (const Palette16& palette : std::span(palettes).first(last + 1)) {
        for (const std::uint8_t color : palette) content.push_back(color);
    }
    replace_file(palette16_file(), content);
}

// Format 6 has animated battle backdrops.
void upgrade_to_format6() {
    constexpr int extra_frames_word = 34;
    constexpr int frame_ticks_word = 35;
    // Both words become zero in each formation up to the last one.
    clear_record_words(formation_records(), extra_frames_word, frame_ticks_word);
}

struct FormatStep {
    std::string_view title;
    void (*run)();
};

// By the format that each starts from.
constexpr std::array<FormatStep, current_data_format> format_steps = {{
    {"Ancient Pre-1999 format (1)", upgrade_to_format1},
    {"June 18 1999 format (2)", upgrade_to_format2},
    {"July 8 1999 format (3)", upgrade_to_format3},
    {"Sept 15 2000 format (4)", upgrade_to_format4},
    {"March 31 2001 format (5)", upgrade_to_format5},
    {"Driftwood format (6)", upgrade_to_format6},
}};

}  // namespace

void upgrade_formats() {
    // A reference, so raising it changes the general data itself.
    int& format = gen[Gen::data_format];
    while (is_index(format, format_steps)) {
        // The number goes up before the step runs, so that a step which saves the general data
        // itself stores the new format. In format 4, entry 4 is run and the number becomes 5. The
        // loop ends once the number is no index of the table.
        const FormatStep& step = format_steps[format++];
        upgrade_log(step.title);
        step.run();
        save_gen();
    }
}

}  // namespace keldrave
