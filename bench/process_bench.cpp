// The real program as the system sees it, beside a bare SDL loop. These need an X display.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/child.h"
#include "bench/games.h"
#include "core/files/files.h"
#include "gamebuilder/music.h"

namespace keldrave::bench {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

constexpr auto start_up = 2s;
// The same 18 ms as the bare program waits between its frames.
constexpr auto map_frame = 18ms;
constexpr const char* sound_output = "sound.raw";

Child start_on_display(const Command& command, const char* audio_driver) {
    // The child inherits the environment as it is when started, so all three must be set first.
    // They stay set for later children, and each start overwrites them.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", audio_driver, 1);
    setenv("SDL_DISKAUDIOFILE", sound_output, 1);
    return Child(command);
}

// The time reported is the CPU that the process takes in the length of one frame.
void measure_cpu(benchmark::State& state, const Command& command) {
    constexpr int frames = 200;
    const Child child = start_on_display(command, "dummy");
    // Keeps the cost of loading out of the measurement.
    sleep_for(start_up);
    for ([[maybe_unused]] auto round : state) {
        const double before = child.cpu_seconds();
        // 200 frames last 3.6 s; 0.9 s of CPU in that time are reported as 4.5 ms a frame. The
        // long span evens out single frames.
        sleep_for(frames * map_frame);
        state.SetIterationTime((child.cpu_seconds() - before) / frames);
    }
}

void process_cpu(benchmark::State& state) {
    measure_cpu(state, {PLAYER_PROGRAM, "-z", "2", write_worst_map_game(Crowd::walking)});
}

void bare_sdl_cpu(benchmark::State& state) {
    measure_cpu(state, {BARE_SDL_PROGRAM});
}

bool sound_was_heard() {
    // A missing file counts as silence, and so does one that holds nothing but zeros.
    const auto samples = read_file(sound_output);
    return samples && std::ranges::any_of(*samples, [](int byte) { return byte != 0; });
}

// The use key leads from the sample's title into its village, which has another song.
void measure_memory(benchmark::State& state, const Command& command) {
    // Otherwise the sound of an earlier case could pass the check below.
    delete_if_exists(sound_output);
    const Child child = start_on_display(command, "disk");
    for ([[maybe_unused]] auto round : state) {
        sleep_for(start_up);
        // Eight presses, half a second apart. The bare program gets them too and ignores them, so
        // both run for about as long.
        run_to_end({"xdotool", "key", "--delay", "500", "--repeat", "8", "space"});
    }
    // Read while the child still lives; its peak includes everything since the start, whichever
    // song needed it.
    state.counters["MiB"] = child.peak_resident_mib();
    if (!sound_was_heard()) throw std::runtime_error("no music was heard");
}

void sample_memory(benchmark::State& state) {
    run_to_end({WRITE_SAMPLE_PROGRAM, "sample.rpg"});
    measure_memory(state, {PLAYER_PROGRAM, "sample.rpg"});
}

void bare_sdl_memory(benchmark::State& state) {
    // The bare program repeats these few notes without end, so there is sound for the whole
    // measurement.
    replace_file("song.mid", builder::midi_song("", {{builder::notes("C4:8 E4 G4")}}).content);
    measure_memory(state, {BARE_SDL_PROGRAM, "song.mid"});
}

// Manual time makes the library report what SetIterationTime() was given, not the sleeping. One
// iteration is enough, as it already spans 200 frames.
BENCHMARK(process_cpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(bare_sdl_cpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The unit only affects the time printed during the run; the table takes the MiB counter.
BENCHMARK(sample_memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(bare_sdl_memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace keldrave::bench
