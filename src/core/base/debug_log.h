// The debug log, "g_debug.txt" in the current folder: where every problem with a game is reported.
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace keldrave {

// Appends one line. The line is lost when the log cannot be opened, and once this run has added 16
// MiB to it.
void debug_log(std::string_view line);

template <typename First, typename... Rest>
void debug_log(fmt::format_string<const First&, const Rest&...> format, const First& first,
               const Rest&... rest) {
    debug_log(fmt::format(format, first, rest...));
}

// Whether min <= n <= max. Otherwise logs "<context>: invalid <what> <n>".
// A new run may log its full share again.
void forget_debug_log_quota();

bool check_arg_range(int n, int min, int max, std::string_view context, std::string_view what);

}  // namespace keldrave
