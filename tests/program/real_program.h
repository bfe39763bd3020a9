// Starts the program that players get, in the test's folder and with the test's environment.
#pragma once

#include <string>

#include <unistd.h>

#include "support/child_process.h"

namespace keldrave::test {

inline ChildProcess start_program(const std::string& game) {
    return ChildProcess([&] {
        execl(KELDRAVE_PROGRAM, KELDRAVE_PROGRAM, game.c_str(), nullptr);
        _exit(127);
    });
}

}  // namespace keldrave::test
