/*
 * Passes a script's call to its command body through shared state: run_command sets the argument
 * count and clears script_result before the body runs, and the helpers act on the script running
 * at that moment.
 */
#include "script/command_table.h"

#include "core/base/numbers.h"
#include "data/encoding/buffer_strings.h"
#include "script/instances.h"

namespace keldrave {

std::array<int, max_command_args> command_args;
int script_result = 0;

namespace {

CommandTable installed_commands;
int given_arg_count = 0;

}  // namespace

void install_commands(const CommandTable& table) {
    installed_commands = table;
}

void run_command(int id, int argc) {
    // An argc of 40 counts as 33, which keeps the span that given_command_args takes within
    // command_args.
    given_arg_count = clamp(argc, 0, max_command_args);
    script_result = 0;
    if (const CommandBody body = entry_or(installed_commands, id)) script_result = body();
}

std::span<const int> given_command_args() {
    return std::span(command_args).first(given_arg_count);
}

void wait_on_command() {
    if (!any_script_runs()) return;
    running_script().waitarg = command_args[0];
    running_script().state = ScriptState::wait;
}

std::optional<std::string> script_string_literal(int offset) {
    if (!any_script_runs()) return std::nullopt;
    const CompiledScript* script = reload_script_if_evicted(running_script(), CountUse::no);
    if (script == nullptr || script->strtable == 0) return std::nullopt;
    // A sum too large for an int stops at the limit instead of wrapping to another place in the
    // code.
    return read_int_packed_string(script->code, saturating_add(script->strtable, offset));
}

}  // namespace keldrave
