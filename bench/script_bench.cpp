// How fast scripts run, beside Lua running the same loops.

#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/child.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/temp_folder.h"
#include "gamebuilder/script.h"
#include "script/instances.h"
#include "script/interpreter/interpreter.h"
#include "script/variables.h"

namespace keldrave::bench {
namespace {

namespace dsl = builder::dsl;

// The scripts get the ids 1, 2, ... The first is run, and must leave `expected` in global 0.
void measure(benchmark::State& state, const std::vector<builder::Script>& scripts, int expected) {
    // Holds the script files until this call returns, so it has to be made before the first file
    // is written.
    const TemporaryFolder folder;
    int id = 0;
    for (const builder::Script& script : scripts) {
        // The id is raised before it is used, so the first script's file is numbered 1, as
        // call_script(1, {}) below expects.
        replace_file(temp_file(builder::script_file_name(++id, script)), builder::assemble(script));
    }
    for ([[maybe_unused]] auto round : state) {
        // Without this, a script that did nothing would still pass the check on what an earlier
        // round had left in global 0.
        global = {};
        call_script(1, {});
        run_interpreter();
        if (global[0] != expected) throw std::runtime_error("the script gave a wrong result");
    }
    // The script benchmarks all number their scripts from 1, so none may stay loaded for the next
    // one to find under its own id.
    unload_all_scripts();
}

void arithmetic_loop(benchmark::State& state) {
    constexpr int rounds = 20'000'000;
    constexpr int modulus = 1'000'003;
    const dsl::Expr a = dsl::global_var(0);
    const dsl::Expr i = dsl::global_var(1);
    const builder::Script loop = {
        .body = {dsl::for_(i, 1, rounds, {dsl::set_var(a, (a + i * 3) % modulus)})}};
    // Taking the remainder in each round gives the same as taking it once from 3 * (1 + 2 + ... +
    // rounds). That sum is 600,000,030,000,000, hence the 3LL, and leaves 5310.
    measure(state, {loop}, static_cast<int>(3LL * rounds * (rounds + 1) / 2 % modulus));
}

void recursive_calls(benchmark::State& state) {
    const dsl::Expr n = dsl::local_var(0);
    // The 2 is the place of `fibonacci` in the list given to measure, so the order of that list
    // matters.
    const auto fibonacci_of = [](const dsl::Expr& value) { return dsl::call_script(2, {value}); };
    const builder::Script first = {.body = {dsl::set_var(dsl::global_var(0), fibonacci_of(30))}};
    const builder::Script fibonacci = {
        .args = 1,
        .body = {dsl::if_(n < 2, {dsl::return_(n)},
                          {dsl::return_(fibonacci_of(n - 1) + fibonacci_of(n - 2))})}};
    // The 30th Fibonacci number, reached through 2,692,537 calls of script 2.
    measure(state, {first, fibonacci}, 832'040);
}

void measure_lua(benchmark::State& state, const char* program) {
    for ([[maybe_unused]] auto round : state) {
        // A time set by hand counts only for benchmarks registered with UseManualTime, as both Lua
        // ones are below.
        state.SetIterationTime(run_to_end({"lua5.4", "-e", program}));
    }
}

// Lua's own loop variable is always a local, and the script's is a global.
void lua_arithmetic_loop(benchmark::State& state) {
    // The loop count and the modulus repeat those of arithmetic_loop and must change along with
    // them.
    measure_lua(state, R"(
        a = 0
        for round = 1, 20000000 do
            i = round
            a = (a + i * 3) % 1000003
        end)");
}

void lua_recursive_calls(benchmark::State& state) {
    measure_lua(state, R"(
        function fibonacci(n)
            if n < 2 then return n end
            return fibonacci(n - 1) + fibonacci(n - 2)
        end
        a = fibonacci(30))");
}

BENCHMARK(arithmetic_loop)->Unit(benchmark::kMillisecond);
BENCHMARK(lua_arithmetic_loop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(recursive_calls)->Unit(benchmark::kMillisecond);
BENCHMARK(lua_recursive_calls)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keldrave::bench
