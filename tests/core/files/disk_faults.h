// What a disk may do to the player's writes, at a moment that a test chooses. The test program is
// linked with `open`, `write` and `copy_file_range` wrapped, so that these see what the player
// does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace keldrave::test {

// While it lives, the files that this process writes into `folder` have room for `bytes` in all:
// a write beyond it is cut short, and the next fails with ENOSPC, as on a full disk. A file that
// is removed gives its room back. The first write to a file named `held` waits, as a slow thread
// would, until the room has run out, or for a second if it does not.
class LimitedRoom {
public:
    LimitedRoom(const std::filesystem::path& folder, std::int64_t bytes, std::string held = "");
    ~LimitedRoom();
    LimitedRoom(const LimitedRoom&) = delete;
    LimitedRoom& operator=(const LimitedRoom&) = delete;
};

// While it lives, someone else makes `file` with `content` just before the player first opens it.
class AppearingFile {
public:
    AppearingFile(const std::filesystem::path& file, std::string content);
    ~AppearingFile();
    AppearingFile(const AppearingFile&) = delete;
    AppearingFile& operator=(const AppearingFile&) = delete;
};

}  // namespace keldrave::test
