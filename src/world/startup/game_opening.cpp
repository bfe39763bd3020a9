#include "world/startup/game_opening.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/system.h"
#include "core/base/bstack.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/files/files.h"
#include "core/files/folder_lock.h"
#include "core/files/game_paths.h"
#include "core/files/lump_archive.h"
#include "core/input/keyboard.h"
#include "core/input/video_and_input.h"
#include "core/ui/load_bsave.h"
#include "core/video/boxes.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/combat/formations.h"
#include "data/general/game_description.h"
#include "data/general/general_data.h"
#include "data/upgrade/upgrade.h"
#include "world/map/encounters.h"
#include "world/startup/game_choice.h"

namespace keldrave {
namespace {

constexpr std::size_t max_prefix_length = 8;
constexpr int oldest_supported_format = 5;
constexpr int notice_page = 0;

void show_loading() {
    // Over the browser's picture it needs a box to cover the path.
    if (!game_named) draw_framed_box_style(4, 3, 312, 14, 0, visible_page);
    print_text_centered("Loading...", 160, 6, ui_colors[UiColor::text], visible_page);
    show_page(visible_page);
}

void log_game_start() {
    const LocalTime now = local_time();
    debug_log("Playing game {} ({}) {:02}-{:02}-{:04} {:02}:{:02}:{:02}", name_part(game_file),
              read_game_title(" "), now.month, now.day, now.year, now.hour, now.minute, now.second);
}

// Any other would let a game read and write outside its folder. The system ends a path at a zero
// byte, which can leave the name of the folder itself.
bool is_safe_prefix(std::string_view prefix) {
    using namespace std::string_view_literals;
    return prefix.find_first_of("/\\\0"sv) == std::string_view::npos &&
           prefix.find("..") == std::string_view::npos;
}

// The first line, without its LF or CR LF, when it is short enough to be a prefix. Only as much of
// the lump is read as such a line and its end can take.
std::optional<std::string> short_first_line(const Path& file) {
    constexpr std::int64_t reach = max_prefix_length + 2;
    const std::optional<std::vector<std::uint8_t>> start = read_file(file, reach);
    if (!start || start->empty()) return std::nullopt;
    std::string line(start->begin(), std::ranges::find(*start, '\n'));
    const bool ended = line.size() < start->size() || std::ssize(*start) < reach;
    if (line.ends_with('\r')) line.pop_back();
    if (!ended || line.size() > max_prefix_length) return std::nullopt;
    return line;
}

std::string lump_prefix() {
    if (const std::optional<std::string> line = short_first_line(work_file(archinym_lump))) {
        if (is_safe_prefix(*line)) return *line;
        debug_log("read_archinym: unsafe lump prefix {}", *line);
    }
    return game_file.stem().string();
}

// Two copies that upgraded one folder game together would convert some of its lumps twice.
void load_and_upgrade_data() {
    const FolderLock lock(work_dir);
    loadgen();
    rpgfix();
}

void unpack_scripts() {
    const Path scripts = game_lump(".ksp");
    if (file_exists(scripts)) extract_lumps(scripts, temp_dir);
}

void draw_notice(std::string_view heading, UiColor heading_color,
                 std::initializer_list<std::string_view> lines) {
    centerbox(160, 100, 240, 100, alert_box_style, notice_page);
    print_text_outlined(heading, 52, 70, ui_colors[heading_color], notice_page);
    set_text_color(ui_colors[UiColor::menu_item]);
    int y = 82;
    for (const std::string_view line : lines) {
        print_text(line, 52, y, notice_page);
        y += glyph_size;
    }
}

}  // namespace

void open_chosen_game() {
    show_loading();
    if (!folder_mode) extract_lumps(game_file, work_dir);
    log_game_start();
    read_archinym();
    load_bsave(game_lump(".fnt"), font_data, "font missing from " + game_base.string());
    load_and_upgrade_data();
    copy_battle_data_to_temp();
    unpack_scripts();
    fade_screen_out();
    check_game_version(gen[Gen::data_format]);
    formation_set_rates = load_formation_set_rates();
    create_bstack();
}

void read_archinym() {
    game_base = work_dir / lower_case(lump_prefix());
    set_window_title(read_game_title(game_file.string()));
}

void check_game_version(int version) {
    if (in_range(version, oldest_supported_format, current_data_format)) return;
    clear_page(0);
    clear_page(1);
    show_page(notice_page);
    if (version < oldest_supported_format) {
        draw_notice("Obsolete RPG File", UiColor::selected,
                    {"this game was created with", "an obsolete version of the",
                     "KELDRAVE. It may not run", "as intended."});
    } else {
        draw_notice("Unsupported RPG File", UiColor::text,
                    {"this game has features", "that are not supported in", "this version of the",
                     "KELDRAVE. Download the", "latest version at", "the source named in README"});
    }
    fade_screen_in();
    show_page(notice_page);
    wait_for_key();
    fade_screen_out();
}

}  // namespace keldrave
