// Opening a damaged game with the real program, beside opening the sample, from the program's start
// to its first wait for a key; and making as many empty files as the largest of them has lumps.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/child.h"
#include "bench/damaged_games.h"

namespace keldrave::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto poll_interval = 10ms;
constexpr double longest_opening = 120;  // seconds

// The window's title before the game's own.
constexpr std::string_view program_title = "K.E.L.DRA.V.E";

// Once the game's title is on the window, the program waits for a key when its main thread waits
// for events, each time for at least a frame of a screen, for this long, and takes less than a
// tenth of that in CPU. A fade waits for a shorter time between its steps.
constexpr double idle_span = 0.3;
constexpr double idle_cpu_share = 0.1;
constexpr double shortest_frame = 0.03;

constexpr int empty_files = 100'000;

struct Sample {
    double wall = 0;
    Child::MainThread main;
};

// Whether the samples from `first` to the last show the main thread waiting for a key.
bool idle_since(const std::vector<Sample>& samples, std::size_t first) {
    const Sample& last = samples.back();
    for (std::size_t i = first; i < samples.size(); ++i) {
        if (samples[i].main.event_wait_seconds < shortest_frame) return false;
    }
    const double span = last.wall - samples[first].wall;
    return last.main.cpu_seconds - samples[first].main.cpu_seconds <= idle_cpu_share * span;
}

struct Opening {
    double seconds = 0;
    double peak_mib = 0;
};

Opening open_until_idle(const std::string& game) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove("g_debug.txt");
    const Clock::time_point start = Clock::now();
    const Child child({PLAYER_PROGRAM, game});
    const auto seconds_so_far = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (std::string names; names.empty() || names.starts_with(program_title);) {
        std::this_thread::sleep_for(poll_interval);
        names = child.window_names();
        if (seconds_so_far() > longest_opening) throw std::runtime_error(game + " has no title");
    }
    std::vector<Sample> samples;
    std::size_t first = 0;  // the oldest sample within the span
    while (true) {
        std::this_thread::sleep_for(poll_interval);
        const double wall = seconds_so_far();
        samples.push_back({wall, child.main_thread()});
        while (first + 1 < samples.size() && wall - samples[first + 1].wall >= idle_span) ++first;
        if (wall - samples[first].wall >= idle_span && idle_since(samples, first)) {
            return {samples[first].wall, child.peak_resident_mib()};
        }
        if (wall > longest_opening) throw std::runtime_error(game + " never waits for a key");
    }
}

void opening(benchmark::State& state, const std::function<std::string()>& write_game) {
    double peak_mib = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        const std::string game = write_game();
        state.ResumeTiming();
        const Opening opening = open_until_idle(game);
        state.SetIterationTime(opening.seconds);
        peak_mib = opening.peak_mib;
    }
    state.counters["peak_MiB"] = peak_mib;
}

std::string sample() {
    if (!fs::exists("sample.rpg")) run_to_end({WRITE_SAMPLE_PROGRAM, "sample.rpg"});
    return fs::absolute("sample.rpg").string();
}

template <DamagedGame game>
std::string damaged() {
    return write_damaged_game(game);
}

// As the unpacking makes them, each in one open and one close.
void make_empty_files(benchmark::State& state) {
    const fs::path folder = "empty_files";
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directory(folder);
        state.ResumeTiming();
        for (int n = 0; n < empty_files; ++n) {
            const std::string name = fmt::format("{}/e{}.nul", folder.string(), n);
            const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (file < 0) throw std::runtime_error("cannot make " + name);
            close(file);
        }
    }
    fs::remove_all(folder);
}

#define OPENING(game, write)                \
    BENCHMARK_CAPTURE(opening, game, write) \
        ->Iterations(1)                     \
        ->UseManualTime()                   \
        ->Unit(benchmark::kMillisecond)

OPENING(sample, sample);
OPENING(huge_counts, damaged<DamagedGame::huge_counts>);
OPENING(linked_lumps, damaged<DamagedGame::linked_lumps>);
OPENING(sparse_heroes, damaged<DamagedGame::sparse_heroes>);
OPENING(many_lumps, damaged<DamagedGame::many_lumps>);
BENCHMARK(make_empty_files)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrave::bench
