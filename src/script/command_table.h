// How scripts call the built-in commands. The interpreter runs whatever table it has been handed.
//
// A command is an ordinary function with an int (or bool) for each argument it reads. It returns
// the command's value, a bool for 1 or 0, or nothing for 0:
//
//     int hero_stat(int slot, int stat, int row);
//     table[CommandId::hero_stat] = as_command<hero_stat>;
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "core/base/enum_array.h"
#include "script/command_id.h"

namespace keldrave {

constexpr int max_command_args = 33;

// The arguments of the operator or command being run. An argument that the call leaves out reads
// as whatever an earlier one left here.
extern std::array<int, max_command_args> command_args;

// The value of the node that has just finished.
extern int script_result;

// Calls `body` with as many of command_args as it takes.
template <typename Body, typename... Ints>
int call_with_command_args(const Body& body, Ints... args) {
    static_assert(sizeof...(Ints) < max_command_args, "a command takes nothing but ints");
    if constexpr (!std::is_invocable_v<Body, Ints...>) {
        return call_with_command_args(body, args..., command_args[sizeof...(Ints)]);
    } else if constexpr (std::is_void_v<std::invoke_result_t<Body, Ints...>>) {
        body(args...);
        return 0;
    } else {
        return body(args...);
    }
}

template <auto body>
int as_command() {
    return call_with_command_args(body);
}

using CommandBody = int (*)();
using CommandTable = EnumArray<CommandId, CommandBody, command_id_count>;

void install_commands(const CommandTable& table);

// Runs a command on the first `argc` of command_args and puts its value in script_result. An id
// without an entry does nothing and yields 0.
void run_command(int id, int argc);

// The rest is for commands to use while they run.

// The arguments that the call really has, for commands with optional ones.
std::span<const int> given_command_args();

// Makes the running script wait on this command, with the first argument as its `waitarg`.
void wait_on_command();

// The literal that begins `offset` words into the running script's string table: empty when it
// lies outside the code, none when the script has no such table.
std::optional<std::string> script_string_literal(int offset);

}  // namespace keldrave
