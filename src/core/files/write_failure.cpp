/*
 * Turns a failed write into an exception that unwinds the work, but only while
 * run_until_write_fails is there to catch it.
 */
#include "core/files/write_failure.h"

namespace keldrave {
namespace {

struct WriteFailure {};

// A count rather than a flag, so that the end of a nested run leaves the outer one watching.
int watchers = 0;

struct Watcher {
    Watcher() { ++watchers; }
    ~Watcher() { --watchers; }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
};

}  // namespace

bool run_until_write_fails(const std::function<void()>& work) {
    const Watcher watcher;
    try {
        work();
        return true;
    } catch (const WriteFailure&) {
        return false;
    }
}

void report_write_failure() {
    if (watchers > 0) throw WriteFailure{};
}

}  // namespace keldrave
