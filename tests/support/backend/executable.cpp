/*
 * Gives the program a path chosen by the test as its own, made absolute against the folder current
 * at each call.
 */
#include "support/backend/executable.h"

#include "core/backend/system.h"

namespace keldrave {
namespace {

Path placed_executable = "game";

}  // namespace

void test::place_executable(const Path& file) {
    placed_executable = file;
}

Path executable_path() {
    return std::filesystem::absolute(placed_executable);
}

}  // namespace keldrave
