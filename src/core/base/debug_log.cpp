#include "core/base/debug_log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/base/numbers.h"

namespace keldrave {
namespace {

// A script that fails in a loop logs megabytes a second, and a full disk takes no saved games.
constexpr std::size_t max_bytes_per_run = 16 << 20;

constexpr std::string_view line_end = "\r\n";

struct CloseLog {
    void operator()(std::FILE* log) const { std::fclose(log); }
};

constexpr const char* log_name = "g_debug.txt";

// Open from the first line on, since a damaged game may log tens of thousands of them while it
// opens. Each line is flushed at once, so that a crash loses none.
std::unique_ptr<std::FILE, CloseLog> log_file;

// Where the log ended after the last line. Once the file under the name ends elsewhere, someone
// else has written to it, emptied it, removed or replaced it, and it is opened again.
std::int64_t log_end = -1;

std::size_t bytes_logged = 0;

void open_log() {
    std::error_code error;
    const auto length = std::filesystem::file_size(log_name, error);
    if (log_file && !error && static_cast<std::int64_t>(length) == log_end) return;
    log_file.reset(std::fopen(log_name, "ab"));
}

void write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), log_file.get());
}

}  // namespace

void debug_log(std::string_view line) {
    if (bytes_logged >= max_bytes_per_run) return;
    open_log();
    bytes_logged += line.size() + line_end.size();
    if (!log_file) return;
    write(line);
    write(line_end);
    if (bytes_logged >= max_bytes_per_run) {
        write("Too much was logged; the rest of this run is left out");
        write(line_end);
    }
    std::fflush(log_file.get());
    log_end = std::ftell(log_file.get());
}

bool check_arg_range(int n, int min, int max, std::string_view context, std::string_view what) {
    if (in_range(n, min, max)) return true;
    debug_log("{}: invalid {} {}", context, what, n);
    return false;
}

void forget_debug_log() {
    log_file.reset();
    log_end = -1;
    bytes_logged = 0;
}

}  // namespace keldrave
