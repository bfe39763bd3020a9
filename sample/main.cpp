// Writes the sample game's archive.

#include <exception>

#include <fmt/core.h>

#include "sample/sample_game.h"

// Exit status 2 means a wrong argument count and 1 a failure while building or writing the
// archive, so a calling script can tell them apart.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: write_sample FILE.rpg\n");
        return 2;
    }
    try {
        keldrave::sample::sample_game().write_archive(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "write_sample: {}\n", error.what());
        return 1;
    }
}
