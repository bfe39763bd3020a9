/*
 * Sets up the script engine with a command table of just five commands. put_script writes a
 * script's files, and run, run_alone and resume drive the interpreter through errors_of, which
 * collects the messages of that run. The commands reach back into notes, plot_strings or the
 * engine itself, which is how a test sees what a script did.
 */
#include "script/engine.h"

#include "core/files/game_paths.h"
#include "script/command_table.h"
#include "script/interpreter/interpreter.h"
#include "script/plot_strings.h"
#include "script/variables.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

int take_note(int value) {
    return Engine::notes.emplace_back(value);
}

bool start_inn_trigger(int id) {
    return start_trigger(id, "inn");
}

void call_with_other_args(int id) {
    // The first argument is the id itself, so the called script gets the rest.
    call_script(id, given_command_args().subspan(1));
}

void store_literal(int string, int offset) {
    plot_strings.at(string).text = script_string_literal(offset).value_or("no table");
}

}  // namespace

Engine::Engine() {
    notes.clear();
    temp_dir = work_dir = std::filesystem::current_path();
    game_base = work_dir / "game";

    CommandTable table{};
    table[CommandId::show_debug_number] = as_command<take_note>;
    table[CommandId::wait_ticks] = as_command<wait_on_command>;
    table[CommandId::open_shop] = as_command<start_inn_trigger>;
    table[CommandId::run_script_by_id] = as_command<call_with_other_args>;
    table[CommandId::literal_to_string] = as_command<store_literal>;
    install_commands(table);
}

void Engine::put_script(int id, const Script& script) {
    // The file name depends on the script too, so an earlier script under this id could otherwise
    // stay behind in its .ksz file.
    std::filesystem::remove(std::to_string(id) + ".ksz");
    put_file(builder::script_file_name(id, script), builder::assemble(script));
    if (script.name.empty()) return;
    names_.push_back({id, script.name});
    put_file("plotscr.lst", builder::script_name_table(names_));
}

Texts Engine::errors_of(const std::function<void()>& function) {
    // Counted first, so that messages of earlier calls are left out of the result.
    const std::size_t earlier_lines = log_lines().size();
    Driver player(function);
    player.tap_until(Key::enter, [&] { return player.finished(); });

    return log_lines("Scripterr: ", earlier_lines);
}

Texts Engine::run() {
    return errors_of(run_interpreter);
}

Texts Engine::run_alone(const Script& script) {
    unload_all_scripts();
    global = {};
    notes.clear();
    put_script(1, script);
    return errors_of([] {
        if (call_script(1, {})) run_interpreter();
    });
}

Texts Engine::resume() {
    EXPECT_TRUE(any_script_runs() && running_script().awaited_command());
    // On the next run the waiting command yields script_result, which a test may set beforehand.
    running_script().state = ScriptState::returning;
    return run();
}

}  // namespace keldrave::test
