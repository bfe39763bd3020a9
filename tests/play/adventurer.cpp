/*
 * Plays by pressing keys and looking at the result. Walking and reading advance the game tick by
 * tick, and once a walk leaves the map, go_to() hands over to fight(). That loop calls take_turn()
 * whenever the battle menu shows, which chooses by the HP and entry colours on the screen. The
 * loops over ticks and interruptions are bounded, so a game that is stuck ends in a failed check
 * and not in a hang.
 */
#include "play/adventurer.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "core/video/ui_colors.h"
#include "data/general/tags.h"
#include "party/menus/menu_stack.h"
#include "sample/sample_game.h"
#include "script/instances.h"
#include "world/map/edges.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

constexpr int most_ticks = 20000;
constexpr int ticks_between_looks = 4;
constexpr int most_interruptions = 30;

Point point_of(builder::Xy tile) {
    return {tile.x, tile.y};
}

// A text that is not on the screen has no colour, and an empty optional equals no number, so the
// answer is then false.
bool shown_in(std::string_view text, std::initializer_list<UiColor> colors) {
    const std::optional<int> shown = color_of(text);
    return std::ranges::any_of(colors, [&](UiColor color) { return ui_colors[color] == shown; });
}

// The selected entry blinks between two colours, so both count. An entry in another colour, such
// as one that cannot be afforded, does not.
bool can_be_chosen(std::string_view text) {
    return shown_in(text, {UiColor::menu_item, UiColor::selected, UiColor::selected_blink});
}

// Whether one of the "HP/maximum" texts is below half, but not 0.
bool someone_is_hurt() {
    std::istringstream words(all_shown_text());
    for (std::string word; words >> word;) {
        // Reads a word such as "12/30": 2 * 12 < 30, so that hero is hurt. At "15/30" nobody is,
        // and words without numbers fail to parse.
        std::istringstream numbers(word);
        int hp = 0;
        int maximum = 0;
        char slash = 0;
        if (numbers >> hp >> slash >> maximum && slash == '/' && hp > 0 && 2 * hp < maximum)
            return true;
    }
    return false;
}

}  // namespace

Adventurer::Adventurer() : Play(sample::sample_game()) {}

void Adventurer::go_to(builder::Xy tile) {
    const int map_at_start = map();
    for (int interruptions = 0; interruptions < most_interruptions; ++interruptions) {
        const bool arrived = try_walk_to(point_of(tile));
        // Comes before the check for arrival, since the last step can start a battle too.
        if (!tick_on_map()) fight(battles_ == 0 ? "10 the first battle" : "");
        if (arrived) return;
        // Arrival was checked first, so a door that leads to another map still counts as reached.
        if (map() != map_at_start || is_box_shown()) break;
    }
    ADD_FAILURE() << "cannot get to " << tile.x << ", " << tile.y << "; on the screen:\n"
                  << all_shown_text();
}

void Adventurer::go_and_use(builder::Xy tile, Direction side) {
    const Point beside = step_and_wrap(point_of(tile), side, 1, 1);
    go_to({beside.x, beside.y});
    talk_to(point_of(tile));
}

void Adventurer::read_on(int answer) {
    for (int tick = 0; tick < most_ticks && tick_on_map(); ++tick) {
        if (is_box_shown()) {
            // While a script runs without a box, the loop only lets time pass, as another box may
            // follow.
            close_box(open_box.has_choice ? answer : 0);
        } else if (!any_script_runs()) {
            return;
        }
    }
}

// Leaves the box with the text open, so that the caller can take a picture of it or answer it.
void Adventurer::read_until(std::string_view text, int answer) {
    while (wait_for_box() && tick_on_map() && !shows(text))
        close_box(open_box.has_choice ? answer : 0);
}

void Adventurer::fight(std::string_view picture) {
    ++battles_;
    for (int tick = 0; tick < most_ticks && !tick_on_map() && !finished(); ++tick) {
        // Searching the screen is slow, and the battle waits.
        if (tick % ticks_between_looks != 0) continue;
        if (shows("Whack")) {
            // The exchange empties the name, so later turns save no picture.
            if (!picture.empty()) save_picture(std::exchange(picture, ""));
            take_turn();
        } else if (!shows("/")) {
            use();  // the meters are gone, so this is a page of the rewards
        }
    }
    wait_for_map();
}

void Adventurer::take_turn() {
    // Looked up before a list is opened. A failed Mend falls through to a Bun, and a failed Bun to
    // Whack, which ends the turn.
    const bool hurt = someone_is_hurt();
    if (shows("Pondlore") && use_from("Pondlore", hurt ? "Mend" : "Bubble")) return;
    if (hurt && use_from("Item", "Bun")) return;
    choose("Whack");
    use();
}

bool Adventurer::use_from(std::string_view list, std::string_view entry) {
    choose(list);
    // The list must be drawn before the colour of its entry can be read.
    wait_frames(1);
    if (!can_be_chosen(entry)) {
        cancel();
        return false;
    }
    choose(entry, Key::right);
    use();
    return true;
}

// Needs the party free on the map, where the cancel key opens the menu.
void Adventurer::open_from_menu(std::string_view entry) {
    cancel();
    choose(entry);
    wait_frames(2);
}

void Adventurer::close_menus() {
    while (!finished() && (!tick_on_map() || top_menu() >= 0)) cancel();
}

void Adventurer::save_in_first_slot() {
    open_from_menu("Save");
    // With the cursor on CANCEL, the first slot is one step down.
    if (shown_in("CANCEL", {UiColor::selected, UiColor::selected_blink})) tap(Key::down);
    use();
    wait_frames(2);
    // Asked only when the slot already holds a game.
    if (shows("Replace")) choose("Yes");
    close_menus();
}

void Adventurer::land(Direction shore) {
    step(shore);
    use();
    wait_until([] { return !tag_is_on(sample::tag::sailing); });
    wait_for_map();
}

}  // namespace keldrave::test
