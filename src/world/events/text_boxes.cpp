#include "world/events/text_boxes.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/audio/music.h"
#include "core/input/controls.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "party/menu_sounds.h"
#include "party/text_codes.h"
#include "script/instances.h"
#include "world/map/map_loading.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"

namespace keldrave {
namespace {

// Moves `box_id` along the boxes named "instead", up to the first that is reached a second time.
// Nothing when a script takes the box's place.
std::optional<TextBox> follow_redirections() {
    std::set<int> visited;
    while (true) {
        TextBox box = read_text_box(box_id);
        const bool repeated = !visited.insert(box_id).second;
        if (repeated || !check_tag_condition(box.instead.condition, false)) return box;
        if (box.instead.value < 0) {
            start_trigger(-box.instead.value, "instead");
            return std::nullopt;
        }
        box_id = box.instead.value;
    }
}

void set_box_tags(const BoxTagAction& action) {
    if (!check_tag_condition(action.condition, false)) return;
    apply_tag_setting(action.first);
    apply_tag_setting(action.second);
}

void start_backdrop_and_music(const BoxLook& box_look) {
    if (box_look.backdrop > 0) {
        gen[Gen::text_box_backdrop] = box_look.backdrop;
        load_backdrop();
    }
    if (box_look.music > 0) {
        saved_song = current_song;
        change_song(box_look.music - 1);
    }
}

void move_choice_cursor_on(Control control, int choice) {
    if (!control_pressed(control) || box_choice_cursor == choice) return;
    box_choice_cursor = choice;
    play_menu_sound(MenuSound::cursor);
}

}  // namespace

// Only a box that is really shown touches `open_box` and `box_shown`. One that a script takes the
// place of leaves them both alone: a box already open stays with its own words and actions, and
// with none open, none appears.
void load_box_state(int box) {
    box_id = box;
    gen[Gen::text_box_backdrop] = 0;
    box_choice_cursor = 0;
    std::optional<TextBox> found = follow_redirections();
    if (!found) {
        box_npc.reset();
        return;
    }
    open_box = std::move(*found);
    for (std::string& line : open_box.lines) line = expand_text_codes(line, text_box_line_length);
    set_box_tags(open_box.set_tags);
    if (open_box.has_choice) play_menu_sound(MenuSound::accept);
    start_backdrop_and_music(open_box.look);
    box_shown = text_box_line_count;
}

void move_box_choice_cursor() {
    move_choice_cursor_on(Control::up, 0);
    move_choice_cursor_on(Control::down, 1);
}

}  // namespace keldrave
