/*
 * Builds the lumps that a game lacks, each from its own source: fixed text, a support archive,
 * zeros, the old song list, palette 0 or built-in defaults. Most steps stop at once if their file
 * exists. Otherwise they prepare the content first, store the counts or record sizes in the
 * general data that go with it, and put the file in place last. That order matters, because the
 * file's presence keeps the step from running again. The step for UI colors goes by the number of
 * whole records instead, and fills up a lump that is too short.
 */
#include "data/upgrade/new_lumps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "core/backend/system.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/lump_archive.h"
#include "core/video/palette.h"
#include "core/video/ui_colors.h"
#include "data/color/palettes.h"
#include "data/color/ui_color_sets.h"
#include "data/combat/attacks.h"
#include "data/encoding/buffer_strings.h"
#include "data/encoding/record_sizes.h"
#include "data/general/game_description.h"
#include "data/general/general_data.h"
#include "data/map/vehicles.h"
#include "data/text/menus.h"
#include "data/text/names.h"
#include "data/upgrade/lump_edits.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

// The old list names songs 0 to 99.
constexpr int old_song_count = 100;

// Takes the first item off a list in which commas and line ends separate the items. One in quotes
// may hold commas.
std::string_view take_item(std::string_view& list) {
    // Blanks are looked past only to find an opening quote. An item without quotes keeps its
    // leading blanks.
    const std::size_t quote = list.find_first_not_of(' ');
    const bool quoted = quote != std::string_view::npos && list[quote] == '"';
    if (quoted) list.remove_prefix(quote + 1);
    const std::string_view item = list.substr(0, list.find_first_of(quoted ? "\"\r\n" : ",\r\n"));

    // Drops the closing quote and whatever stands between it and the separator: `"a,b" ,c` gives
    // `a,b` and leaves `c`. At the end of the list the search finds nothing, and the minimum keeps
    // the removal within bounds.
    list.remove_prefix(std::min(list.find_first_of(",\r\n", item.size()), list.size()));
    // A CR LF pair is one separator. Taken as two, it would yield an empty item and move every
    // later name up by one song.
    if (!list.empty()) list.remove_prefix(list.starts_with("\r\n") ? 2 : 1);
    return item;
}

// No more of a name is kept than its record holds. A list longer than any lump can be is read only
// as far as that.
std::vector<std::string> read_old_song_names() {
    BinaryFile lump(game_lump(".sng"), OpenMode::update);
    const std::string content =
        lump.read_text(static_cast<std::size_t>(std::min(lump.size(), max_lump_bytes)));
    std::string_view list = content;
    std::vector<std::string> names(old_song_count);
    // Once the list has run out, take_item returns empty items, so the songs it doesn't reach get
    // empty names.
    for (std::string& name : names) name = take_item(list).substr(0, max_song_name_length);
    return names;
}

bool song_file_exists(int song) {
    return file_exists(game_lump(fmt::format(".{}", song))) ||
           file_exists(work_file(fmt::format("song{}.mid", song)));
}

// Searches down from song 99 for the highest one that has a name or a file. If songs 1 to 99 have
// neither, the stored last song stays as it was.
void note_last_song(const std::vector<std::string>& names) {
    for (int song = old_song_count - 1; song >= 1; --song) {
        if (names[song].empty() && !song_file_exists(song)) continue;
        gen[Gen::last_song] = song;
        return;
    }
}

// Reads a file and deletes it. One too long for any lump is not read.
std::optional<std::vector<std::uint8_t>> take_file(const Path& file) {
    // The file is deleted even if it was too long or couldn't be read, so callers get nothing and
    // must manage without it.
    auto content = check_lump_length(file, file_length(file)) ? read_file(file) : std::nullopt;
    delete_if_exists(file);
    return content;
}

// Marks the game's records as being of the current size, and returns that.
int adopt_current_size(BinSize id) {
    set_binsize(id, get_current_binsize(id));
    return get_current_binsize(id);
}

}  // namespace

void add_archinym() {
    const Path file = work_file(archinym_lump);
    if (file_exists(file)) return;
    upgrade_log("generate default archinym.lmp");
    replace_file(file,
                 game_base.filename().string() + "\r\nKELDRAVE wip 20080505 kx/sdl(previous)\r\n");
}

void add_vehicles() {
    constexpr std::string_view stock_lump = "keldrave.veh";
    constexpr int last_stock_vehicle = 2;
    if (file_exists(vehicle_file())) return;
    upgrade_log("add vehicle data");
    const std::optional<Path> blank_game = find_support_file("keldrave.new");
    // Without the support file no lump is made, so the next opening tries again.
    if (!blank_game) return;
    extract_lumps_matching(*blank_game, stock_lump, temp_dir);
    const auto vehicles = take_file(temp_file(stock_lump));
    if (!vehicles) return;
    // Stock vehicles 0 to 2. The count is saved before the lump appears; if the program ended
    // between the two in the other order, the lump would exist and the count would never be set.
    gen[Gen::last_vehicle] = last_stock_vehicle;
    save_gen();
    replace_file(vehicle_file(), *vehicles);
}

void add_attack_extensions() {
    constexpr int first_recycled_word = 17;
    constexpr int last_recycled_word = 52;
    if (file_exists(attack_extension_file())) return;
    upgrade_log("Init extended attack data...");
    const std::size_t size = adopt_current_size(BinSize::attack_extension);

    // The same version of the kit found a new use for part of each enemy.
    upgrade_log("Re-init recycled enemy data...");
    // This must precede the new lump, whose absence is the only sign that the words are still to
    // be cleared. If the program ends in between, they are merely cleared again.
    clear_record_words(enemy_records(), first_recycled_word, last_recycled_word);

    // A last attack of 9 gives 10 records, and -1 gives an empty file. A negative count would turn
    // into a huge unsigned size below.
    const int count = larger(gen[Gen::last_attack] + 1, 0);
    replace_file(attack_extension_file(), std::vector<std::uint8_t>(size * count));
}

void add_song_names() {
    const Path file = song_names_file();
    if (file_exists(file)) return;
    upgrade_log("Upgrading Song Name format...");
    const std::vector<std::string> names = read_old_song_names();
    note_last_song(names);
    save_gen();

    const int record_words = adopt_current_size(BinSize::song_name) / bytes_per_word;
    std::vector<int> words;
    // The stored last song can lie past 99 when note_last_song left it alone, hence entry_or
    // rather than a plain index.
    for (int song = 0; song <= gen[Gen::last_song]; ++song) {
        // The added words are zeros, and they are the record that the name goes into. The span is
        // taken anew each time because growing may move the words.
        words.resize(words.size() + record_words);
        write_buffer_byte_string(entry_or(names, song), std::span(words).last(record_words), 0,
                                 max_song_name_length);
    }
    replace_file(file, words_to_bytes(words));
}

void add_master_palettes() {
    if (file_exists(master_palettes_file())) return;
    upgrade_log("Upgrading Master Palette format...");
    master_palette = load_master_palette(0);
    create_master_palettes_file(master_palette);
}

void add_default_menu() {
    if (file_exists(menu_set().items)) return;
    upgrade_log("Creating default menu file...");
    MenuDef menu;
    create_default_menu(menu);
    // The items go to a temporary file first, so that the real one, which marks this step as done,
    // appears only after the general data is saved.
    const Path items = temp_file("menuitem.tmp");
    SaveMenuData(menu, main_menu_record, {.menus = menu_set().menus, .items = items});
    save_gen();
    if (const auto content = take_file(items)) replace_file(menu_set().items, *content);
}

void add_ui_colors() {
    // A negative last palette becomes 0 in the general data itself, so at least one set of colors
    // exists.
    int& last = gen[Gen::last_master_palette];
    last = larger(last, 0);
    const int size = get_binsize(BinSize::ui_colors);
    // Counts whole records only. With records of 100 bytes, a file of 250 holds 2, and palette 2
    // is then written from byte 200 over the partial one.
    const int stored = floor_div(saturate(file_length(ui_colors_file())), size);
    if (stored > last || !check_lump_size(ui_colors_file(), last + 1, size)) return;
    upgrade_log("Adding default UI colors...");

    // The game may count far more palettes than it has, so the file is written once.
    BinaryFile lump(ui_colors_file());
    std::vector<std::uint8_t> content(lump.size());
    lump.read(content);
    const UIColors colors = default_ui_colors();
    const std::vector<std::uint8_t> record = words_to_bytes({colors.data(), colors.size()});
    for (int palette = stored; palette <= last; ++palette) {
        const std::int64_t start = std::int64_t{size} * palette;
        // Grows the content and never shrinks it, so the bytes of a partial record that reach past
        // the default colors are kept.
        content.resize(std::max(std::ssize(content), start + std::ssize(record)));
        std::ranges::copy(record, content.begin() + start);
    }

    // The last of a newer kit's longer records must be whole, or it would be added again each time.
    const std::int64_t end = std::int64_t{size} * (last + 1);
    if (std::ssize(content) < end) content.resize(end);
    replace_file(ui_colors_file(), content);
}

std::optional<Path> find_support_file(std::string_view name) {
    for (const Path& file : {Path(name), executable_folder() / name}) {
        if (file_exists(file)) return file;
    }
    return std::nullopt;
}

}  // namespace keldrave
