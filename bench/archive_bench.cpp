// Unpacking a large game, beside copying it. Both are timed by the clock on the wall.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/child.h"
#include "core/files/lump_archive.h"
#include "gamebuilder/archive.h"

namespace keldrave::bench {
namespace {

namespace fs = std::filesystem;

constexpr int archive_bytes = 100'000'000;
const std::string output = "output";

// `work` is given an archive of as many lumps as the case says, and an empty `output` folder.
void measure(benchmark::State& state, const std::function<void(const std::string&)>& work) {
    const int count = static_cast<int>(state.range());
    const std::string archive = std::to_string(count) + "-lumps.rpg";
    if (!fs::exists(archive)) {
        builder::Lumps lumps;
        for (int i = 0; i < count; ++i) {
            lumps["song" + std::to_string(i) + ".ogg"].assign(archive_bytes / count, 'x');
        }
        builder::write_file(archive, builder::archive_of(lumps));
    }
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        fs::remove_all(output);
        fs::create_directory(output);
        state.ResumeTiming();
        work(archive);
    }
    std::uintmax_t written = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(output)) {
        written += file.file_size();
    }
    if (written < archive_bytes) throw std::runtime_error("not all was written");
}

void unpack(benchmark::State& state) {
    measure(state, [](const std::string& archive) { extract_lumps(archive, output); });
}

void cp(benchmark::State& state) {
    measure(state, [](const std::string& archive) { run_to_end({"cp", archive, output}); });
}

BENCHMARK(unpack)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(cp)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrave::bench
