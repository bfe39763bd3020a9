/*
 * Asks the kernel for the running program's own path through /proc/self/exe, and when that link
 * cannot be read makes an absolute path of "keldrave" in the current folder instead.
 */
#include <system_error>

#include "core/backend/system.h"

namespace keldrave {

Path executable_path() {
    std::error_code error;
    Path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute("keldrave", error) : path;
}

}  // namespace keldrave
