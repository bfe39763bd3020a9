// random_keys TICKS [SEED]: presses random keys, the debug keys among them, into the sample game.
// Whenever they quit it, it is started again with its saves. Fails when its memory keeps growing.

#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>

#include "sample/sample_game.h"
#include "support/player.h"
#include "support/sandbox.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

constexpr int stretches = 10;

// What a battle, a screen or another map may hold beyond what the first stretch happened to need.
constexpr std::size_t allowed_growth = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    const int stretch_ticks = argc > 1 ? std::atoi(argv[1]) / stretches : 0;
    if (stretch_ticks < 1) {
        fmt::print(stderr, "usage: random_keys TICKS [SEED]\n");
        return 2;
    }
    Dice dice(argc > 2 ? std::atoi(argv[2]) : 1);
    const Sandbox sandbox;
    sample::sample_game().write_archive("game.rpg");

    std::array<std::size_t, stretches> peaks{};
    int tick = 0;
    int starts = 0;
    const auto is_done = [&] { return tick == stretches * stretch_ticks; };
    while (!is_done()) {
        ++starts;
        play("game.rpg", [&]() -> std::optional<std::uint8_t> {
            if (is_done()) return std::nullopt;
            std::size_t& peak = peaks[tick / stretch_ticks];
            peak = std::max(peak, __sanitizer_get_current_allocated_bytes());
            if (++tick % stretch_ticks == 0) {
                fmt::print(stderr, "tick {}, start {}: at most {} KiB in use\n", tick, starts,
                           peak >> 10);
            }
            return random_key(dice);
        });
    }
    if (std::ranges::max(peaks) > peaks.front() + allowed_growth) report_finding("memory grows");
}
