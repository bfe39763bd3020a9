/*
 * Plays the program by tapping keys and letting ticks pass, and reads the outcome from the
 * program's globals. A walk plans afresh before each step: it searches breadth-first from the
 * leader's tile, taps one arrow key and waits until the step has settled, so it adapts to NPCs
 * that move meanwhile. Walking to a tile and walking up to someone share that loop and differ only
 * in their goal. Loops and waits have a limit in steps, ticks or seconds, after which they give
 * up.
 */
#include "support/play.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "commands/commands.h"
#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "script/command_table.h"
#include "script/instances.h"
#include "world/browser/browser.h"
#include "world/map/edges.h"
#include "world/map/encounters.h"
#include "world/map/npc_pictures.h"
#include "world/map/walls.h"
#include "world/startup/program.h"
#include "world/state/current_map.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

// The order decides between equally short ways: up is tried first and left last.
constexpr std::array all_directions = {Direction::up, Direction::right, Direction::down,
                                       Direction::left};

// How long a walk waits for NPCs to get out of the way, and how often it may be set back by them.
constexpr int most_ticks_without_way = 300;
// Also the limit in ticks for a single `settle`.
constexpr int most_steps = 5000;

CommandLine written_game(const GameBuilder& game, GameForm form) {
    const std::string name = form == GameForm::archive ? "game.rpg" : "game.rpgdir";
    write_game(game, name);
    return {{name}};
}

// The program clears all else itself as it opens a game; these last as long as its process.
void run_anew(const CommandLine& command_line) {
    browse_last_folder.clear();
    formation_slot_cursor = 0;
    npc_sprite_mode = NpcSpriteMode::sprite_sets;
    install_commands(built_in_commands());
    run_program(command_line.arguments);
}

Key arrow_key(Direction direction) {
    // Indexed by the direction's number, so the order has to match that of `Direction`.
    constexpr std::array keys = {Key::up, Key::right, Key::down, Key::left};
    return keys[to_int(direction)];
}

Point neighbour(Point tile, Direction direction) {
    return step_and_wrap(tile, direction, 1, 1);
}

bool npc_stands_in_way(Point tile) {
    return std::ranges::any_of(npc_insts, [&](NPCInst& npc) {
        if (!is_shown(npc) || !blocks_party(definition_of(npc))) return false;
        // Judged by the target of its step, so a moving NPC blocks the tile that it is heading
        // for.
        const Walker walker = npc_walker(npc);
        return target_tile(walker.position(), walker.step()) == tile;
    });
}

bool is_door(Point tile) {
    return std::ranges::any_of(
        doors, [&](const Door& door) { return door.exists() && door.tile() == tile; });
}

bool can_step(Point from, Direction direction) {
    const Point to = neighbour(from, direction);
    // Past an edge that does not wrap, the corrected tile differs from `to`, and there is no way
    // on.
    if (wrap_or_clamp(to, 1) != to) return false;
    // This lets the leader through NPCs as well as walls.
    if (walls_off) return true;
    return (is_suspended(Suspend::hero_walls) || !wall_blocks(from, direction)) &&
           (is_suspended(Suspend::obstruction) || !npc_stands_in_way(to));
}

using Goal = std::function<bool(Point)>;

// The first step of a shortest way from the leader to a tile that is the goal.
std::optional<Direction> first_step_towards(const Goal& is_goal) {
    const Point start = leader_tile();
    // Holds the first step of the way to each tile reached so far, and so also marks the tiles
    // that need no second visit. The start has no first step.
    std::map<std::pair<int, int>, std::optional<Direction>> first_steps{{{start.x, start.y}, {}}};
    for (std::deque<Point> queue{start}; !queue.empty(); queue.pop_front()) {
        const Point from = queue.front();
        for (const Direction direction : all_directions) {
            const Point to = neighbour(from, direction);
            if (first_steps.contains({to.x, to.y}) || !can_step(from, direction)) continue;
            // A neighbour of the start takes the step itself, and tiles further on inherit it. On
            // open ground from (3, 3), right to (4, 3) stores right, and down from there to (4, 4)
            // stores right again.
            const Direction first = first_steps[{from.x, from.y}].value_or(direction);
            if (is_goal(to)) return first;
            first_steps[{to.x, to.y}] = first;
            // A door can be reached but not crossed, because stepping on it would lead away. So a
            // way touches one only as its goal.
            if (!is_door(to)) queue.push_back(to);
        }
    }
    return std::nullopt;
}

bool player_can_walk() {
    return !is_box_shown() && !is_suspended(Suspend::player);
}

// Waits for the leader and for the fade after a door, but not for a screen that has opened.
bool settle(Play& play) {
    for (int tick = 0; leader_walker().is_moving() || needf > 0; ++tick) {
        // Also false when a tick was not the map's, for instance because a battle has begun.
        if (tick == most_steps || !play.tick_on_map()) return false;
    }
    return true;
}

// Whether the leader set out.
bool begin_step(Play& play, Direction direction) {
    const Point before = leader_position();
    play.tap(arrow_key(direction));
    // The position catches a step that was already over when the tap returned. A blocked step
    // changes neither.
    return leader_walker().is_moving() || leader_position() != before;
}

bool walk_until(Play& play, const Goal& is_goal) {
    int ticks_without_way = 0;
    for (int steps = 0; steps < most_steps; ++steps) {
        if (!settle(play)) return false;
        if (is_goal(leader_tile())) return true;
        // The keys of a walk must not reach a battle or a menu.
        if (!play.tick_on_map() || !player_can_walk()) return false;

        const std::optional<Direction> direction = first_step_towards(is_goal);
        // The fallback merely gives `next` a value when there is no way; the loop then goes on
        // without using it.
        const Point next = neighbour(leader_tile(), direction.value_or(Direction::up));
        const int map = current_map;
        if (!direction || !begin_step(play, *direction)) {
            // Counts failures in a row. Each round has let a map tick pass above, which gives NPCs
            // time to move off.
            if (++ticks_without_way == most_ticks_without_way) return false;
            continue;
        }
        ticks_without_way = 0;
        settle(play);
        // Compares the tile worked out before the step, since a door at the goal may have taken
        // the leader elsewhere by now.
        if (is_goal(next)) return true;
        // On another map the goal's coordinates mean a different place, so the walk must not go
        // on.
        if (current_map != map) return false;
    }
    return false;
}

std::string whereabouts() {
    return testing::PrintToString(std::tuple(leader_tile().x, leader_tile().y)) + " on map " +
           std::to_string(current_map) + "; on the screen:\n" + all_shown_text();
}

bool is_selected(std::string_view text) {
    // Text that is not on the screen yields an empty optional, which equals neither colour. The
    // selection blinks, so both of its colours count.
    const std::optional<int> color = color_of(text);
    return color == ui_colors[UiColor::selected] || color == ui_colors[UiColor::selected_blink];
}

}  // namespace

void write_game(const GameBuilder& game, const std::string& name) {
    const Path path = std::filesystem::absolute(name);
    std::filesystem::remove_all(path);
    // Being absolute, the path has a parent even for a bare name such as "game.rpg".
    std::filesystem::create_directories(path.parent_path());
    if (path.extension() == ".rpg") {
        with_built_in_font(game).write_archive(name);
    } else {
        with_built_in_font(game).write_folder(name);
    }
}

// The argument is evaluated first, so the game is on disk before the program starts.
Play::Play(const GameBuilder& game, GameForm form) : Play(written_game(game, form)) {}

Play::Play(const CommandLine& command_line)
    : Driver([command_line] { run_anew(command_line); }, Preparation::none) {}

int Play::map() const {
    return current_map;
}

Point Play::tile() const {
    return leader_tile();
}

Point Play::position() const {
    return leader_position();
}

Direction Play::facing() const {
    return cat_dir[0];
}

Point Play::npc_tile(int instance) const {
    return tile_of(npc_position(npc_insts.at(instance)));
}

std::optional<int> Play::box() const {
    return is_box_shown() ? std::optional(box_id) : std::nullopt;
}

bool Play::tick_on_map() {
    // A frame that leaves the phase unchanged was not a tick of the map.
    const int phase = tick_phase;
    wait_frames(1);
    return !finished() && tick_phase != phase;
}

bool Play::wait_for_map(double max_seconds) {
    int last_phase = tick_phase;
    return wait_until(
        [&] {
            // Remembers the phase for the next check while comparing it with the last one. Without
            // this, a battle or menu over a resting leader would pass for the map.
            const bool ticked = std::exchange(last_phase, tick_phase) != tick_phase;
            return ticked && needf == 0 && !leader_walker().is_moving();
        },
        max_seconds);
}

bool Play::wait_for_scripts(double max_seconds) {
    return wait_until([] { return !any_script_runs(); }, max_seconds);
}

bool Play::wait_for_box(double max_seconds) {
    return wait_until([] { return box_shown == box_fully_shown; }, max_seconds);
}

void Play::step(Direction direction, int times) {
    for (int i = 0; i < times; ++i) {
        // A map tick has to pass between steps, so that the next arrow key does not go to a battle
        // or another screen.
        if (i > 0 && !tick_on_map()) return;
        begin_step(*this, direction);
        if (!settle(*this)) return;
    }
}

void Play::walk_to(Point goal) {
    if (try_walk_to(goal)) return;
    ADD_FAILURE() << "the walk to (" << goal.x << ", " << goal.y << ") ends at " << whereabouts();
}

bool Play::try_walk_to(Point goal) {
    return walk_until(*this, [&](Point tile) { return tile == goal; });
}

void Play::talk_to(Point tile) {
    const auto way_to_tile = [&](Point from) -> std::optional<Direction> {
        for (const Direction direction : all_directions) {
            // A door does not count as a place to talk from, as stepping on it would lead away.
            if (neighbour(from, direction) == tile && !is_door(from)) return direction;
        }
        return std::nullopt;
    };
    if (!walk_until(*this, [&](Point from) { return way_to_tile(from).has_value(); })) {
        ADD_FAILURE() << "the walk up to (" << tile.x << ", " << tile.y << ") ends at "
                      << whereabouts();
        return;
    }
    // Looks again from where the leader really stands, and keeps the present direction if the tile
    // is not next to it.
    const Direction direction = way_to_tile(leader_tile()).value_or(facing());
    if (direction != facing()) step(direction);
    use();
}

void Play::close_box(int choice) {
    if (!wait_for_box()) return;
    // With two choices, one tap is enough to get from either to the other.
    if (choice != box_choice_cursor) tap(choice == 0 ? Key::up : Key::down);
    use();
}

void Play::close_boxes() {
    constexpr int most_boxes = 1000;
    for (int closed = 0; closed < most_boxes; ++closed) {
        if (!is_box_shown() || finished()) return;
        close_box();
        // The last box may have opened a shop or a battle, which must not get the next key.
        if (is_box_shown() && !tick_on_map()) return;
    }
    ADD_FAILURE() << "the text boxes never end";
}

void Play::choose(std::string_view text, Key key) {
    SCOPED_TRACE("choosing \"" + std::string(text) + '"');
    const auto is_reached = [&] { return is_selected(text); };
    // The use key follows only once the text is selected, so a missing entry does not set off
    // another one.
    if (tap_until(key, is_reached, 20)) use();
}

}  // namespace keldrave::test
