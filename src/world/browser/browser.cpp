/*
 * Runs the full-screen game browser: each frame, update acts on the keys and draw paints the list,
 * the current folder and an info line. The query is the source of the list, so opening a folder or
 * changing an option means editing the query and rebuilding all entries. A rebuild blocks the
 * screen loop, which is why progress is painted straight onto the visible page. The loop ends on
 * Escape or once a game is chosen, and the folder is remembered in both cases.
 */
#include "world/browser/browser.h"

#include <system_error>
#include <utility>
#include <vector>

#include "core/audio/music.h"
#include "core/backend/system.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/input/controls.h"
#include "core/input/keyboard.h"
#include "core/input/text_entry.h"
#include "core/ui/list.h"
#include "core/ui/screen_loop.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/game_description.h"
#include "world/browser/entries.h"

namespace keldrave {

std::string browse_last_folder;

namespace {

constexpr int frame_ms = 17;
constexpr int page_rows = 16;
constexpr int row_height = 9;
// This gives 175. The last of the rows starts at 20 + 9 * 16 = 164 and so ends above the info
// line.
constexpr int info_top = page_rows * row_height + 31;

// Box style 1 lends the browser its two colours.
constexpr UiColor strip_color = UiColor::box1_fill;
constexpr UiColor folder_color = UiColor::box1_edge;

struct Browser {
    BrowseQuery query;
    std::vector<BrowseEntry> entries;  // never empty: there is always a drive
    ListCursor list = {.page_size = page_rows};
    std::string complaint;  // in place of the info line, until the cursor moves
    int progress = 0;
    int sweep = 0;
    std::optional<Path> chosen;

    const BrowseEntry& selected() const { return entries[list.cursor]; }
};

void move_cursor_to(Browser& browser, int entry) {
    browser.list.cursor = entry;
    // The window shows entries top to top + 16, both included. Moving to entry 20 with top at 0
    // raises top to 4, while moving to entry 3 leaves it at 0.
    browser.list.top = clamp(browser.list.top, entry - page_rows, entry);
    browser.complaint.clear();
}

// The first game, or else the current folder.
int first_choice(const std::vector<BrowseEntry>& entries) {
    // Path entries run from the root downwards, so the last one found is the current folder. With
    // no folder open, the choice stays on the first drive.
    int choice = 0;
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (entries[i].kind == BrowseKind::game) return i;
        if (entries[i].is_on_path()) choice = i;
    }
    return choice;
}

void build_list(Browser& browser, const std::function<void()>& on_progress) {
    std::string& folder = browser.query.folder;
    const bool unreadable = !folder.empty() && !drive_has_media(Path(folder).root_path());
    // This clears the query's own folder through the reference, so the list below holds the drives
    // alone.
    if (unreadable) folder.clear();
    browser.entries = list_browse_entries(browser.query, on_progress);
    browser.list.last = static_cast<int>(browser.entries.size()) - 1;
    move_cursor_to(browser, first_choice(browser.entries));
    // Set last, because move_cursor_to clears the complaint.
    if (unreadable) browser.complaint = "Disk not readable";
}

void paint_progress_strip() {
    fill_rect(5, info_top + 1, 310, 12, ui_colors[strip_color], visible_page);
}

void browse_progress_tick(Browser& browser) {
    // At 308 the mark covers x 313 and 314, the last two columns of the strip, and it stays there
    // however many entries follow.
    browser.progress = smaller(browser.progress + 1, 308);
    fill_rect(browser.progress + 5, info_top + 2, 2, 5, ui_colors[folder_color], visible_page);
    show_page(visible_page);
}

void rebuild_list(Browser& browser) {
    paint_progress_strip();
    browser.progress = 0;
    build_list(browser, [&] { browse_progress_tick(browser); });
}

// The folder is taken by value because the caller's text may belong to one of the entries that the
// rebuild replaces.
void open_folder(Browser& browser, std::string folder) {
    browser.query.folder = std::move(folder);
    rebuild_list(browser);
}

void open_drive(Browser& browser, const std::string& root) {
    paint_progress_strip();
    // Shown before the drive is asked for its media, as the answer may take a while. If there is
    // none, the query and the list stay as they were.
    print_text_outlined("Reading...", 8, info_top + 3, ui_colors[UiColor::text], visible_page);
    show_page(visible_page);
    if (drive_has_media(root)) {
        open_folder(browser, root);
    } else {
        browser.complaint = "No media";
    }
}

// Joins the names on the path, skipping the drives before them. With "C:\", "games\" and "old\"
// listed and the cursor on "games\", the result is "C:\games\". An entry that stands for a whole
// path works too, since it holds that path as its name and has no root before it.
std::string path_up_to_cursor(const Browser& browser) {
    std::string path;
    for (int i = 0; i <= browser.list.cursor; ++i) {
        if (browser.entries[i].is_on_path()) path += browser.entries[i].file_name;
    }
    return path;
}

void open_selected(Browser& browser) {
    const BrowseEntry& entry = browser.selected();
    switch (entry.kind) {
        case BrowseKind::drive: open_drive(browser, entry.file_name); break;
        case BrowseKind::root:
        case BrowseKind::path_folder: open_folder(browser, path_up_to_cursor(browser)); break;
        case BrowseKind::subfolder:
            open_folder(browser, browser.query.folder + entry.file_name);
            break;
        case BrowseKind::game: browser.chosen = browser.query.folder + entry.file_name; break;
    }
}

// A root is its own parent.
void open_parent(Browser& browser) {
    // The folder ends in a separator, so the first parent_path only removes that and the second
    // removes the last name. Joining with "" puts the separator back: "/a/b/" becomes "/a/". An
    // empty folder stays empty.
    const Path parent = Path(browser.query.folder).parent_path().parent_path();
    open_folder(browser, (parent / "").string());
}

void jump_to_initial(Browser& browser, char initial) {
    const int count = browser.list.last + 1;
    // Starts behind the cursor and wraps round, so pressing the same letter again steps through
    // the matches. With 5 entries and the cursor on 3, the order is 4, 0, 1, 2, 3.
    for (int distance = 1; distance <= count; ++distance) {
        const int index = (browser.list.cursor + distance) % count;
        const BrowseEntry& entry = browser.entries[index];
        const bool named = entry.kind != BrowseKind::drive && entry.kind != BrowseKind::root;
        if (named && lower_case(entry.caption).starts_with(initial)) {
            move_cursor_to(browser, index);
            return;
        }
    }
}

void act_on_letters(Browser& browser) {
    // With Ctrl held, letters are commands and do not move the cursor.
    if (!key_down(Key::ctrl)) {
        if (const auto initial = plain_character_pressed()) jump_to_initial(browser, *initial);
    } else if (key_pressed(Key::h)) {
        browser.query.show_hidden = !browser.query.show_hidden;
        rebuild_list(browser);
    }
}

ScreenStep update(Browser& browser) {
    if (key_pressed(Key::escape)) return ScreenStep::leave;
    if (move_list_cursor(browser.list)) browser.complaint.clear();
    if (confirm_key_pressed()) open_selected(browser);
    // Leaves before the keys below can rebuild the list or change the folder that is to be
    // remembered.
    if (browser.chosen) return ScreenStep::leave;

    act_on_letters(browser);
    if (key_pressed(Key::f5)) {
        // Nothing here turns the labels off again, so later rebuilds read them too.
        browser.query.show_drive_labels = true;
        rebuild_list(browser);
    }
    if (key_pressed(Key::backspace)) open_parent(browser);
    // Goes from 0 to 295 in 60 frames of 17 ms, about one second for each sweep.
    browser.sweep = (browser.sweep + 5) % 300;
    return ScreenStep::stay;
}

struct KindLook {
    std::string_view info;
    UiColor text = UiColor::menu_item;
    UiColor background = UiColor::background;
};

// The rows are in the order of BrowseKind, which indexes them, and the size relies on root being
// its last value. A game's info is empty because info_line shows its own description instead.
constexpr EnumArray<BrowseKind, KindLook, to_int(BrowseKind::root) + 1> kind_looks{{{
    {"Drive", UiColor::menu_item, UiColor::highlight},
    {"Directory", folder_color, UiColor::disabled},
    {"Subdirectory", folder_color, UiColor::background},
    {"", UiColor::menu_item, UiColor::background},
    {"Root", folder_color, UiColor::disabled},
}}};

// The view points into the browser's complaint or entries, so it has to be used before either
// changes.
std::string_view info_line(const Browser& browser) {
    if (!browser.complaint.empty()) return browser.complaint;
    const BrowseEntry& entry = browser.selected();
    return entry.kind == BrowseKind::game ? entry.about : kind_looks[entry.kind].info;
}

void draw_entry(const BrowseEntry& entry, int y) {
    const KindLook& look = kind_looks[entry.kind];
    std::string caption = entry.caption;
    // Padding with spaces stretches the coloured background into a bar of even width. The length
    // test keeps resize from cutting a longer caption.
    if (look.background != UiColor::background && std::ssize(caption) < description_line_length) {
        caption.resize(description_line_length, ' ');
    }
    print_with_ink(caption, 10, y, {ui_colors[look.text], ui_colors[look.background]});
}

void draw_entries(const Browser& browser) {
    const ListCursor& list = browser.list;
    const auto row_y = [&](int entry) { return 20 + row_height * (entry - list.top); };
    print_with_ink(">", 0, row_y(list.cursor), {ui_colors[UiColor::text]});
    // The upper bound is included, so up to page_rows + 1 rows appear, matching the clamp in
    // move_cursor_to.
    for (int entry = list.top; entry <= smaller(list.top + page_rows, list.last); ++entry) {
        draw_entry(browser.entries[entry], row_y(entry));
    }
}

void draw_banner(std::string_view text, int top) {
    draw_framed_box_style(4, top, 312, 14, 0);
    print_text_outlined(text, 8, top + 3, ui_colors[UiColor::text]);
}

void draw(const Browser& browser) {
    constexpr int sweep_color = 15;
    draw_banner(browser.query.folder, 3);
    draw_banner(info_line(browser), info_top);
    fill_rect(0, 190, screen_width, 10, ui_colors[UiColor::disabled]);
    print_text_outlined("KELDRAVE wip 20080505 kx/sdl", 8, 190, ui_colors[UiColor::menu_item]);
    draw_entries(browser);
    // Drawn last, so the moving bar passes over the text.
    fill_rect(browser.sweep, 0, 15, screen_height, sweep_color);
}

std::string starting_folder() {
    if (!browse_last_folder.empty()) return browse_last_folder;
    std::error_code error;
    // On failure current_path gives an empty path instead of throwing, and the browser then opens
    // on the drives alone.
    return (std::filesystem::current_path(error) / "").string();
}

}  // namespace

std::optional<Path> browse(std::string_view mask) {
    set_palette({});
    Browser browser = {.query = {.folder = starting_folder(), .mask = std::string(mask)}};
    // The first list is built before the screen is shown, so there is no strip to advance.
    build_list(browser, [] {});

    auto fade_in_once = [pending = true]() mutable {
        // The exchange clears the flag on the first call, so only the first frame shown is
        // followed by a fade.
        if (std::exchange(pending, false)) fade_screen_in();
    };
    run_screen([&] { return update(browser); }, [&](Blink) { draw(browser); },
               {.background = &blank_page,
                .frame_ms = frame_ms,
                .reads_controls = false,
                .after_show = fade_in_once});

    browse_last_folder = browser.query.folder;
    halt_music();
    return browser.chosen;
}

}  // namespace keldrave
