// Runs the benchmarks in a folder of their own, then prints each figure beside its reference and
// its target.

#include <array>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "commands/commands.h"
#include "core/files/game_paths.h"
#include "core/files/temp_folder.h"
#include "script/command_table.h"

namespace keldrave::bench {
namespace {

// A row has one kind of target, or none. A ratio also has a further one to aim for. A sum is at
// most the reference plus a multiple of another figure, or plus some MiB.
struct Row {
    // `work`, `reference` and `added` are keys of Reporter::figures, such as "unpack/100". A name
    // that matches no case raises no error; its row is just left out of the table.
    const char* work;
    const char* reference;
    // The limits are ratios of work to reference, and 0 means that there is none.
    double most_times = 0;
    double aim_times = 0;
    // Bounds the work's own figure; the ratio is then only shown.
    double most_mib = 0;
    // The sum is the reference plus `added_times` times this figure. Values are added and divided
    // without regard to their units, so all cases of a row must report in the same one.
    const char* added = nullptr;
    double added_times = 0;
    double plus_mib = 0;
};

// Each opening's peak memory is kept beside its time, under this suffix.
constexpr std::string_view memory_suffix = ":memory";

// Rows are printed in this order. Unnamed values fill the limit and then the aim: the first row
// may take 8 times its reference and aims for 6. Both unpacking rows refer to cp/100, as copying
// is timed for that archive alone.
constexpr std::array rows{
    Row{"map_tick/walking", "bare_blit", 8, 6},
    Row{"map_tick/jammed", "bare_blit", 15},
    Row{"battle_tick", "bare_blit", 5, 4},
    Row{"process_cpu", "bare_sdl_cpu", 2.5, 2},
    Row{"arithmetic_loop", "lua_arithmetic_loop", 1.2, 1},
    Row{"recursive_calls", "lua_recursive_calls", 2, 1.5},
    Row{"unpack/100", "cp/100", 1.3, 1.1},
    Row{"unpack/1000", "cp/100", 1.5, 1.2},
    Row{.work = "sample_memory", .reference = "bare_sdl_memory", .most_mib = 40},
    Row{"opening/huge_counts", "opening/sample", 1.5},
    Row{"opening/linked_lumps", "opening/sample", 1.5},
    Row{"opening/sparse_heroes", "opening/sample", 1.5},
    Row{.work = "opening/many_lumps",
        .reference = "opening/sample",
        .added = "make_empty_files",
        .added_times = 2},
    Row{.work = "opening/huge_counts:memory", .reference = "opening/sample:memory", .plus_mib = 64},
    Row{.work = "opening/linked_lumps:memory",
        .reference = "opening/sample:memory",
        .plus_mib = 64},
    Row{.work = "opening/sparse_heroes:memory",
        .reference = "opening/sample:memory",
        .plus_mib = 64},
    Row{.work = "opening/many_lumps:memory", .reference = "opening/sample:memory", .plus_mib = 64},
};

struct Figure {
    double value = 0;
    std::string unit;

    std::string text() const { return fmt::format("{:.1f} {}", value, unit); }
};

using Run = benchmark::BenchmarkReporter::Run;

// CPU time, unless the case measures memory or has chosen another clock.
Figure figure_of(const Run& run) {
    // The counter comes first because the memory cases also have a time, which means nothing here.
    // An empty time type stands for the library's default, CPU time; real and manual time are both
    // returned as the real time.
    if (run.counters.contains("MiB")) return {run.counters.at("MiB"), "MiB"};
    return {run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime(),
            benchmark::GetTimeUnitString(run.time_unit)};
}

// Prints as usual, and keeps each case's figure: of several repetitions, the median.
struct Reporter : benchmark::ConsoleReporter {
    // Without options the library's output has no colours and no tabular counters.
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single repetitions come before their aggregates and share their key, so the median
            // overwrites them. The other aggregates are neither printed nor kept.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            ConsoleReporter::ReportRuns({run});
            const benchmark::BenchmarkName& name = run.run_name;
            // Built from the name and arguments alone, without the suffixes that the library
            // prints for iterations and clocks: "opening/sample/iterations:1/manual_time" becomes
            // "opening/sample".
            const std::string key = name.function_name + (name.args.empty() ? "" : "/") + name.args;
            figures[key] = figure_of(run);
            if (run.counters.contains("peak_MiB")) {
                figures[key + std::string(memory_suffix)] = {run.counters.at("peak_MiB"), "MiB"};
            }
        }
    }

    std::map<std::string, Figure> figures;
};

// A value equal to the limit still meets it. The comparison uses the unrounded value, so a ratio
// of 1.304 is shown as 1.30x and yet misses 1.3.
std::string verdict(double value, double most, const char* unit) {
    return fmt::format("{}{}: {}", most, unit, value <= most ? "met" : "MISSED");
}

std::string target_text(const Row& row, double figure, double ratio) {
    if (row.most_mib > 0) return verdict(figure, row.most_mib, " MiB");
    // The addition is already part of the reference by now, so the limit is 1. This must come
    // before the test of `most_times`, which is 0 in such rows and would leave the text empty.
    if (row.added != nullptr || row.plus_mib > 0) return verdict(ratio, 1, "x of the sum");
    if (row.most_times <= 0) return "";
    const std::string aim = row.aim_times > 0
                                ? fmt::format(", aim {}x: {}", row.aim_times,
                                              ratio <= row.aim_times ? "reached" : "not yet")
                                : "";
    return verdict(ratio, row.most_times, "x") + aim;
}

void print_table(const std::map<std::string, Figure>& figures) {
    constexpr const char* line = "{:<29}{:>11}   {:<32}{:>11}{:>9}   {}\n";
    fmt::print("\n");
    fmt::print(line, "work", "", "reference", "", "ratio", "at most");
    for (const Row& row : rows) {
        // A filter on the command line may leave cases out, so a row is printed only if all its
        // figures exist; the at() calls below rely on this.
        if (!figures.contains(row.work) || !figures.contains(row.reference)) continue;
        if (row.added != nullptr && !figures.contains(row.added)) continue;
        const Figure& work = figures.at(row.work);
        // A copy, because the sum is formed in it.
        Figure reference = figures.at(row.reference);
        std::string reference_name = row.reference;
        if (row.added != nullptr) {
            // With 500 ms for the sample and 300 ms for the files, added twice, the reference is
            // 1,100 ms; an opening of 990 ms is then 0.90x and meets the limit of 1.
            reference.value += row.added_times * figures.at(row.added).value;
            // Both labels can say "sample" because every row with a sum has the sample's opening,
            // or its memory, as its reference. A sum on another reference would need its own
            // label.
            reference_name = fmt::format("sample + {}x {}", row.added_times, row.added);
        } else if (row.plus_mib > 0) {
            reference.value += row.plus_mib;
            reference_name = fmt::format("sample + {} MiB", row.plus_mib);
        }
        const double ratio = work.value / reference.value;
        fmt::print(line, row.work, work.text(), reference_name, reference.text(),
                   fmt::format("{:.2f}x", ratio), target_text(row, work.value, ratio));
    }
}

void run_benchmarks() {
    // Held until the table is printed, since the cases write and read their games by relative
    // names in the current folder.
    const TemporaryFolder folder;
    std::filesystem::current_path(temp_dir);
    install_commands(built_in_commands());
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_table(reporter.figures);
}

}  // namespace
}  // namespace keldrave::bench

int main(int argc, char** argv) {
    // Takes the library's own flags out of the arguments, so whatever is left is unknown and ends
    // the program with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // An exception from any case ends the whole run without a table and returns 1. A missed target
    // changes only the text, not the exit code.
    try {
        keldrave::bench::run_benchmarks();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "keldrave_bench: {}\n", failure.what());
        return 1;
    }
}
