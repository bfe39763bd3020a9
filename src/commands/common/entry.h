// How a family of commands lists its members.
//
// A family is one header: a small function for each command, then an array of entries. Only
// commands.cpp includes the families, so that the compiler sees every entry and can check that each
// id has exactly one.
#pragma once

#include "script/command_table.h"

namespace keldrave::commands {

struct Entry {
    CommandId id;
    CommandBody body;
};

template <CommandId id, auto body>
constexpr Entry entry{id, as_command<body>};

// The body of a command that yields a variable.
template <const int& variable>
int value_of() {
    return variable;
}

}  // namespace keldrave::commands
