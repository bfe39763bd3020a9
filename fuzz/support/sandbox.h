// The folder in which one input runs, and the watch on what the player writes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/base/path.h"

namespace keldrave::fuzz {

// Ends the process in the way that libFuzzer takes for a crash.
[[noreturn]] void report_finding(std::string_view what);

// A fresh folder in TMPDIR, which is the current folder while this object lives. The player may
// write what belongs to a game called "game" in it, and below "temp", which is its TEMP. Opening
// any other file for writing is a finding, and so is a file that grows beyond all reason.
class Sandbox {
public:
    Sandbox();

    // It is also a finding to have left something behind in "temp".
    ~Sandbox();

    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    Path outside_;
};

void put_file(const Path& file, std::span<const std::uint8_t> content);

}  // namespace keldrave::fuzz
