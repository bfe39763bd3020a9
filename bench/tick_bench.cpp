// The logic and drawing of one tick, on the tests' back-end, which neither waits nor presents.

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/loop.h"
#include "battle/set_up.h"
#include "battle/state/pictures.h"
#include "bench/games.h"
#include "core/base/program_exit.h"
#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "core/video/tile_map.h"
#include "core/video/tile_sheet.h"
#include "party/menus/menu_stack.h"
#include "support/backend/scripted_clock.h"
#include "world/progress/reset.h"
#include "world/startup/program.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"

namespace keldrave::bench {
namespace {

// Plays the game. Once its opening is over, `goes_on` is asked between every two ticks.
void play(const std::string& game, const std::function<bool()>& goes_on) {
    // Twenty pauses between ticks pass unasked. The twenty-first brings the count to -1, and from
    // then on `goes_on` decides.
    int opening_ticks = 20;
    // The handler holds references to this call's own variables, so it must be gone by the time
    // play returns.
    test::on_pause = [&](test::Pause pause) {
        if (pause == test::Pause::between_ticks && --opening_ticks < 0 && !goes_on()) {
            // The exception unwinds run_program from within a pause, which ends the game without
            // any key being pressed.
            throw ProgramExit{0};
        }
    };
    try {
        run_program(std::vector{game});
    } catch (const ProgramExit&) {
        test::on_pause = nullptr;
        // The next benchmark starts a game in the same process and must not find this one's state.
        forget_game();
    }
}

// A yardstick for the drawing in the other benchmarks: it copies four screens of tiles and does
// nothing else.
void bare_blit(benchmark::State& state) {
    constexpr int screens = 4;
    constexpr int tile_bytes = tile_size * tile_size;
    VideoPage sheet{};
    VideoPage page{};
    // Once the buffers' addresses have escaped, ClobberMemory below makes the compiler carry out
    // each copy, though nobody reads the page.
    benchmark::DoNotOptimize(sheet.data());
    benchmark::DoNotOptimize(page.data());
    for ([[maybe_unused]] auto round : state) {
        for (int i = 0; i < screens * tileset_tile_count; ++i) {
            const int tile = i % tileset_tile_count;
            const std::uint8_t* const from = &sheet[tile * tile_bytes];
            // Tile number tileset_columns + 1, for example, lands one tile in from the left and
            // one tile down.
            std::uint8_t* const to = &page[pixel_index(tile % tileset_columns * tile_size,
                                                       tile / tileset_columns * tile_size)];
            for (int y = 0; y < tile_size; ++y) {
                // A tile's rows lie tile_size bytes apart in the sheet but a whole screen row
                // apart in the page, so each row needs a copy of its own.
                std::memcpy(to + pixel_index(0, y), from + y * tile_size, tile_size);
            }
            benchmark::ClobberMemory();
        }
    }
}

bool map_is_at_its_worst() {
    return box_shown == box_fully_shown && top_menu() == 0 && top_menu_allows_gameplay() &&
           std::ranges::all_of(npc_insts, [](const NPCInst& npc) { return is_shown(npc); });
}

// The game's own loop does the work here. KeepRunning is asked once between every two ticks, so
// one iteration is one full tick, and its false at the end makes play stop the game.
void map_tick(benchmark::State& state, Crowd crowd) {
    play(write_worst_map_game(crowd), [&] {
        // The timer starts in the first KeepRunning, so this check runs once and is not timed.
        if (state.iterations() == 0 && !map_is_at_its_worst())
            throw std::runtime_error("the scene is not the one meant");
        return state.KeepRunning();
    });
}

void tick(BattleState& battle) {
    poll_keys();
    // The fresh backdrop covers what the last tick drew, so it has to come before tick_battle.
    copy_page(battle_backdrop_page, draw_page);
    tick_battle(battle);
}

// All of the wave has set out, none of it has crossed the screen, and a hero's menu is open.
bool battle_is_at_its_worst(const BattleState& battle) {
    const auto wave = std::span(battle.sprites).subspan(first_attack_sprite, attack_sprite_count);
    return battle.menu_hero && count_living_heroes(battle) == std::ssize(hero_ids) &&
           std::ranges::all_of(wave, [](const BattleSprite& sprite) {
               // Steps left to go mean that the sprite is still on its way across.
               return sprite.visible && sprite.x_move.steps != 0;
           });
}

void await_wave(benchmark::State& state, BattleState& battle) {
    constexpr int patience = 10'000;
    // Pausing needs a running timer, so this function may be called only from inside the
    // KeepRunning loop.
    state.PauseTiming();
    // Stops at the first tick that fits. The limit turns a battle that never gets there into an
    // error instead of an endless wait.
    for (int i = 0; i < patience && !battle_is_at_its_worst(battle); ++i) tick(battle);
    state.ResumeTiming();
    if (!battle_is_at_its_worst(battle)) throw std::runtime_error("the scene is not the one meant");
}

// The map's loop only leads up to this. The first time it is asked, the callback runs the entire
// measurement on a battle of its own, then returns false to end the game.
void battle_tick(benchmark::State& state) {
    play(write_worst_battle_game(), [&] {
        test::on_pause = nullptr;  // A long stretch of work counts as a pause too.
        BattleState battle;
        set_up_battle(battle, 0);
        while (state.KeepRunning()) {
            // A wave lasts only so long, so the scene is checked before each tick and a new wave
            // awaited off the clock. The check itself is timed.
            if (!battle_is_at_its_worst(battle)) await_wave(state, battle);
            tick(battle);
        }
        return false;
    });
}

BENCHMARK(bare_blit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(map_tick, walking, Crowd::walking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(map_tick, jammed, Crowd::jammed)->Unit(benchmark::kMicrosecond);
BENCHMARK(battle_tick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keldrave::bench
