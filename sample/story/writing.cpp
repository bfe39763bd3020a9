/*
 * Turns lines of dialogue into numbered text boxes, and gives scripts and maps short ways to use
 * them. A `Speaker` wraps and places the text of one box, `talk` stores boxes in the game and
 * links them, and the number it returns is what `first_of`, `show`, notices and chests take. The
 * box numbers are handed out in the order of the calls, at the time the game is built.
 */
#include "sample/story/writing.h"

#include <sstream>

#include "sample/art/scenery.h"

namespace keldrave::sample {

namespace {

constexpr std::size_t line_length = 38;

// Splits at white space, so line breaks and double spaces in the text are lost. A line may be
// exactly 38 long; a longer single word gets a line to itself and is not cut.
std::vector<std::string> wrapped(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (lines.empty() || lines.back().size() + 1 + word.size() > line_length) {
            lines.push_back(word);
        } else {
            lines.back() += ' ' + word;
        }
    }
    return lines;
}

// Box 0 cannot be shown.
int next_box_id(const GameBuilder& game) {
    return std::ssize(game.boxes) + 1;
}

}  // namespace

Box Speaker::operator()(std::string_view text, Box box) const {
    box.lines = wrapped(text);
    if (!name.empty()) box.lines.insert(box.lines.begin(), std::string(name) + ':');
    box.style = static_cast<int>(style);
    box.solid = true;
    // A full box is 22 steps high and can move 26 down. A question goes to the top, where there is
    // room below it for the answers.
    box.shrink = (80 - 10 * std::ssize(box.lines)) / 4;
    // Eight lines, name included, give a shrink of 0 and position 26. Three give (80 - 30) / 4 =
    // 12 and position 38, so the bottom edge stays where it was.
    box.position = box.choices.empty() ? 26 + box.shrink : 0;
    return box;
}

// With 4 boxes stored, two new ones become 5 and 6, and 5 leads to 6. The last keeps whatever
// `next_box` it came with.
int talk(GameBuilder& game, std::vector<Box> boxes) {
    const int first = next_box_id(game);
    for (int i = 0; i < std::ssize(boxes); ++i) {
        if (i + 1 < std::ssize(boxes)) boxes[i].next_box = first + i + 1;
        game.box(first + i) = boxes[i];
    }
    return first;
}

// Works from the back, chaining each box to the one after it. For replies 10 and 11 and otherwise
// 12, box 11 gives way to 12 if its tag is unset, box 10 gives way to 11 likewise, and 10 is
// returned. The boxes themselves are changed, so one box cannot serve in two such lists.
int first_of(GameBuilder& game, const std::vector<Reply>& replies, int otherwise) {
    int rest = otherwise;
    for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
        Box& box = game.box(reply->box);
        box.instead_box = rest;
        box.instead_if = -reply->tag;
        rest = reply->box;
    }
    return rest;
}

Expr show(int box) {
    return do_({cmd::show_text_box(box), cmd::wait_for_text_box()});
}

Expr wait_for_map_name() {
    constexpr int ticks_per_wait = 3;
    return cmd::wait(map_name_ticks / ticks_per_wait);
}

Expr look_at(Xy tile) {
    return do_({cmd::focus_camera(tile.x, tile.y, 2), cmd::wait_for_camera()});
}

// Besides gliding back, this makes the camera follow the hero again, which `look_at` does not do.
Expr look_at_party() {
    return do_({cmd::focus_camera(cmd::hero_x(0), cmd::hero_y(0), 3), cmd::wait_for_camera(),
                cmd::camera_follows_hero(0)});
}

void add_notice(Map& map, Xy position, int box) {
    map.add_npc(position, {.picture = walker::nothing, .text_box = box});
}

void add_chest(GameBuilder& game, Map& map, Xy position, int item, int opened_tag) {
    // The name and description are copied into the text now, so the item must be filled in before
    // its chest is added.
    const Item& found = game.item(item);
    const Box box = narrator("Found: " + found.name + "! " + found.description,
                             {.sets_tag = opened_tag, .gives_item = item});
    // The box sets the tag that hides this chest and shows the open one on the same tile, so the
    // item is given once.
    map.add_npc(position, {.picture = walker::chest,
                           .text_box = talk(game, {box}),
                           .appears_if = -opened_tag,
                           .script = script_id::play_sound,
                           .script_argument = sound_id::chime});
    map.add_npc(position, {.picture = walker::open_chest, .appears_if = opened_tag});
}

void add_door(Map& map, int door, Xy position, int to_map, int needs_tag) {
    map.door(door, position).link({.to_map = to_map, .to_door = door, .needs_tag = needs_tag});
    // Opens the tile, which may lie within the solid rows of a building.
    map.walls.set(position, 0);
}

}  // namespace keldrave::sample
