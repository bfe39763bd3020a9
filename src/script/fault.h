// Faults in compiled code that no script can go on from.
#pragma once

#include <string>

#include <fmt/core.h>

namespace keldrave {

// Caught by run_interpreter, which reports the message and ends every script.
struct ScriptFault {
    std::string message;
};

// Out of line and by value, so that the checks in the interpreter's inner loop stay small.
template <typename... Ints>
[[noreturn, gnu::cold, gnu::noinline]] void script_fault(fmt::format_string<Ints&...> format,
                                                         Ints... numbers) {
    throw ScriptFault{fmt::format(format, numbers...)};
}

}  // namespace keldrave
