// The debug log, "g_debug.txt" in the current folder: where every problem with a game is reported.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace keldrave {

// Appends one line. The line is lost when the log cannot be opened, and once this run has added 16
// MiB to it. The log stays open from its first line on, in the folder that was current then.
void debug_log(std::string_view line);

template <typename First, typename... Rest>
void debug_log(fmt::format_string<const First&, const Rest&...> format, const First& first,
               const Rest&... rest) {
    debug_log(fmt::format(format, first, rest...));
}

// A new run opens the log again, in the folder that is current by then, and may log its full share
// again.
void forget_debug_log();

// Whether min <= n <= max. Otherwise logs "<context>: invalid <what> <n>".
bool check_arg_range(int n, int min, int max, std::string_view context, std::string_view what);

}  // namespace keldrave
