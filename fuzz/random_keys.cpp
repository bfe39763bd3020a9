// random_keys TICKS [SEED]: presses random keys, the debug keys among them, into the sample game.
// Whenever they quit it or get it stuck, it is started again. Fails when memory keeps growing.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>

#include "sample/ids.h"
#include "sample/sample_game.h"
#include "support/player.h"
#include "support/sandbox.h"
#include "world/state/trail.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

constexpr int stretches = 10;

// What a battle, a screen or another map may hold beyond what the first stretch happened to need.
constexpr std::size_t allowed_growth = 512 << 10;

// A quick save in the middle of a scene, for one, loads with the player suspended for good.
constexpr int ticks_until_stuck = 3000;

// Random keys would seldom leave the village, so the game begins on each of its maps in turn.
std::vector<builder::Bytes> games() {
    using namespace sample;
    builder::GameBuilder game = sample_game();
    std::vector<builder::Bytes> archives = {game.archive()};
    game.general.new_game_script = 0;
    for (const auto& [map, place] : {std::pair{map_id::island, spot::village},
                                     {map_id::cave, spot::cave_exit},
                                     {map_id::inn, spot::inn_exit}}) {
        game.general.start_map = map;
        game.general.start = place;
        archives.push_back(game.archive());
    }
    return archives;
}

struct Run {
    int stretch_ticks = 0;
    Dice dice;
    int tick = 0;
    int starts = 0;
    int last_move_tick = 0;
    Point last_position;
    std::array<std::size_t, stretches> peaks{};

    bool is_done() const { return tick == stretches * stretch_ticks; }
};

void measure(Run& run) {
    std::size_t& peak = run.peaks[run.tick / run.stretch_ticks];
    peak = std::max(peak, __sanitizer_get_current_allocated_bytes());
    if ((run.tick + 1) % run.stretch_ticks != 0) return;
    fmt::print(stderr, "tick {}, start {}: at most {} KiB in use\n", run.tick + 1, run.starts,
               peak >> 10);
}

// Half of the time goes to walking and fighting, which the menu would otherwise keep cutting short.
std::uint8_t draw_key(Run& run) {
    constexpr Key plain_keys[] = {Key::up, Key::down, Key::left, Key::right, Key::space};
    const bool keeps_it_plain = run.tick / 500 % 2 == 1;
    return keeps_it_plain ? to_int(run.dice.among(plain_keys)) : random_key(run.dice);
}

std::optional<std::uint8_t> next_key(Run& run) {
    if (std::exchange(run.last_position, leader_position()) != leader_position()) {
        run.last_move_tick = run.tick;
    }
    if (run.is_done() || run.tick - run.last_move_tick > ticks_until_stuck) return std::nullopt;
    measure(run);
    ++run.tick;
    return draw_key(run);
}

}  // namespace

int main(int argc, char** argv) {
    Run run = {.stretch_ticks = argc > 1 ? std::atoi(argv[1]) / stretches : 0,
               .dice = Dice(argc > 2 ? std::atoi(argv[2]) : 1)};
    if (run.stretch_ticks < 1) {
        fmt::print(stderr, "usage: random_keys TICKS [SEED]\n");
        return 2;
    }
    const std::vector<builder::Bytes> archives = games();
    while (!run.is_done()) {
        const Sandbox sandbox;
        builder::write_file("game.rpg", archives[run.starts++ % archives.size()]);
        run.last_move_tick = run.tick;
        play("game.rpg", [&] { return next_key(run); });
    }
    if (std::ranges::max(run.peaks) > run.peaks.front() + allowed_growth) {
        report_finding("memory grows");
    }
}
