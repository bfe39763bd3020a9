/*
 * Gives each run its own folder and stops the process at a write outside the permitted names. The
 * constructor sets `root`, which switches on the check in __wrap_open, and the destructor clears
 * it. Calls to open() arrive there through the linker's --wrap option, and go on to __real_open
 * once the name has passed.
 */
#include "support/sandbox.h"

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "core/backend/system.h"
#include "core/files/wildcards.h"
#include "gamebuilder/archive.h"

namespace keldrave::fuzz {
namespace {

namespace fs = std::filesystem;

// A write beyond it raises SIGXFSZ.
constexpr rlim_t largest_file = 64 << 20;

// The last two are the scratch files through which the settings and the save file are replaced.
constexpr std::string_view writable[] = {"temp/*",      "game.rpgdir/*", "game.sav",
                                         "game*.bmp",   "g_debug.txt",   "joyset.ini",
                                         "joyset*.tmp", "game.sav*.tmp"};

Path root;  // empty while there is no sandbox
// Unpacking writes on several threads.
std::atomic<int> writes_seen = 0;

void check_write(const Path& file) {
    // An absolute path replaces `root` in the join, so one outside the folder comes out as
    // "../..." and fits no mask. Normalizing turns "temp/../x" into "x" before the comparison.
    const std::string name = (root / file).lexically_normal().lexically_relative(root).string();
    for (const std::string_view mask : writable) {
        if (file_mask_match(name, mask)) return;
    }
    report_finding("a write to " + file.string());
}

// The watch rests on the linker, and on how the C library spells `open`.
void check_that_writes_are_seen() {
    // Needs `root` to be set, as writes are not counted without it.
    const int before = writes_seen;
    open_stream("temp/probe", OpenMode::create);
    fs::remove("temp/probe");
    if (writes_seen == before) report_finding("the sandbox does not see what is written");
}

}  // namespace

void report_finding(std::string_view what) {
    fmt::print(stderr, "FINDING: {}\n", what);
    std::abort();
}

Sandbox::Sandbox() : outside_(fs::current_path()) {
    std::string name = (system_temp_folder() / "keldrave-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) report_finding("cannot create " + name);
    // The system's temporary folder may be reached through a symbolic link. With the resolved
    // path, names built from the current folder still compare as lying below `root`.
    root = fs::canonical(name);
    fs::current_path(root);
    fs::create_directory("temp");
    setenv("TEMP", (root / "temp").c_str(), 1);

    // The hard limit is lowered too, and the destructor does not raise it, so it outlasts this
    // object.
    const rlimit limit = {largest_file, largest_file};
    setrlimit(RLIMIT_FSIZE, &limit);
    check_that_writes_are_seen();
}

Sandbox::~Sandbox() {
    // "temp" is a relative name, so this must come before the return to the outer folder.
    if (!fs::is_empty("temp")) report_finding("the temporary folder was left behind");
    fs::current_path(outside_);
    fs::remove_all(root);
    root.clear();
}

void put_file(const Path& file, std::span<const std::uint8_t> content) {
    builder::write_file(file.string(), std::string(content.begin(), content.end()));
}

}  // namespace keldrave::fuzz

extern "C" int __real_open(const char* file, int flags, ...);

extern "C" int __wrap_open(const char* file, int flags, ...) {
    using namespace keldrave::fuzz;
    // Checked before the real call, so that a forbidden file is neither created nor truncated.
    if ((flags & O_ACCMODE) != O_RDONLY && !root.empty()) {
        ++writes_seen;
        check_write(file);
    }
    std::va_list rest;
    va_start(rest, flags);
    // Callers may omit the mode without O_CREAT, and reading an absent argument is undefined.
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return __real_open(file, flags, mode);
}
