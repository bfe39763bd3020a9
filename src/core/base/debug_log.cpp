#include "core/base/debug_log.h"

#include <fstream>

#include "core/base/numbers.h"

namespace keldrave {

void debug_log(std::string_view line) {
    std::ofstream("g_debug.txt", std::ios::binary | std::ios::app) << line << "\r\n";
}

bool check_arg_range(int n, int min, int max, std::string_view context, std::string_view what) {
    if (in_range(n, min, max)) return true;
    debug_log("{}: invalid {} {}", context, what, n);
    return false;
}

}  // namespace keldrave
