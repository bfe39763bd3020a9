#include "core/base/debug_log.h"

#include <cstddef>
#include <fstream>

#include "core/base/numbers.h"

namespace keldrave {
namespace {

// A script that fails in a loop logs megabytes a second, and a full disk takes no saved games.
constexpr std::size_t max_bytes_per_run = 16 << 20;

constexpr std::string_view line_end = "\r\n";

std::size_t bytes_logged = 0;

}  // namespace

void debug_log(std::string_view line) {
    if (bytes_logged >= max_bytes_per_run) return;
    std::ofstream log("g_debug.txt", std::ios::binary | std::ios::app);
    log << line << line_end;
    bytes_logged += line.size() + line_end.size();
    if (bytes_logged >= max_bytes_per_run) {
        log << "Too much was logged; the rest of this run is left out" << line_end;
    }
}

bool check_arg_range(int n, int min, int max, std::string_view context, std::string_view what) {
    if (in_range(n, min, max)) return true;
    debug_log("{}: invalid {} {}", context, what, n);
    return false;
}

void forget_debug_log_quota() {
    bytes_logged = 0;
}

}  // namespace keldrave
