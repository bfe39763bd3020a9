// How scripts call the built-in commands. The interpreter runs whatever table it has been handed.
//
// A command is an ordinary function with a parameter for each argument it reads. It returns the
// command's value, a bool for 1 or 0, or nothing for 0:
//
//     int hero_stat(int slot, int stat, int row);
//     table[CommandId::hero_stat] = as_command<hero_stat>;
//
// How a command reads an argument that the call leaves out shows in its parameter list:
// - an int or a bool reads whatever an earlier command left in that place of command_args, as
//   games expect of nearly every command;
// - an `OptionalArg<fallback>` reads its fallback instead;
// - a command that takes any number of arguments reads `given_command_args()` itself.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/base/enum_array.h"
#include "script/command_id.h"

namespace keldrave {

constexpr int max_command_args = 33;

// The arguments of the operator or command being run. An argument that the call leaves out reads
// as whatever an earlier one left here.
extern std::array<int, max_command_args> command_args;

// The value of the node that has just finished.
extern int script_result;

// The arguments that the call really has, for commands that take any number of them.
std::span<const int> given_command_args();

// A parameter that takes `fallback` for an argument that the call leaves out.
template <int fallback>
struct OptionalArg {
    int value = fallback;
};

template <typename Param>
concept CommandParam = std::is_same_v<Param, int> || std::is_same_v<Param, bool> ||
    std::is_same_v<Param, OptionalArg<Param{}.value>>;

// The argument in place `index`, as a parameter of type `Param` reads it.
template <CommandParam Param>
Param command_arg(std::size_t index) {
    if constexpr (std::is_same_v<Param, int> || std::is_same_v<Param, bool>) {
        return static_cast<Param>(command_args[index]);
    } else {
        return index < given_command_args().size() ? Param{command_args[index]} : Param{};
    }
}

// Calls `body` with as many of command_args as it has parameters.
template <typename Result, CommandParam... Params>
int call_with_command_args(Result (*body)(Params...)) {
    static_assert(sizeof...(Params) < max_command_args, "too many parameters for a command");
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Result>) {
            body(command_arg<Params>(index)...);
            return 0;
        } else {
            return static_cast<int>(body(command_arg<Params>(index)...));
        }
    }
    (std::index_sequence_for<Params...>{});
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

// Makes the running script wait on this command, with the first argument as its `waitarg`.
void wait_on_command();

// The literal that begins `offset` words into the running script's string table: empty when it
// lies outside the code, none when the script has no such table.
std::optional<std::string> script_string_literal(int offset);

}  // namespace keldrave
