// Whole files and folders. None of these minds letter case, and they report failure by their
// result.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/path.h"
#include "core/files/binary_file.h"

namespace keldrave {

// Logs why a file that is there cannot be opened. A folder is not a file.
BinaryFile open_for_reading(const Path& file);
bool file_readable(const Path& file);
bool file_exists(const Path& file);

// Whether there is anything under the name, even a file that cannot be read or a link that leads
// nowhere.
bool name_is_taken(const Path& file);

// Both create a missing file, and leave it there.
bool file_writable(const Path& file);
void touch_file(const Path& file);

// This and `copy_file` are objects, not functions, so that a call with a `Path` can never be taken
// for one to their namesakes in std::filesystem.
inline constexpr struct IsDirectory { bool operator()(const Path& path) const; } is_directory;

// The length in bytes; 0 for a missing file.
std::int64_t file_length(const Path& file);

// Far more than any lump has. Only a damaged record size or count, or a damaged lump, can ask for
// as much; nothing reads, copies or writes back more of a lump than this.
constexpr std::int64_t max_lump_bytes = 64 << 20;

// Whether a lump of this length could be a game's. If not, that is logged, and the lump is to be
// left as it is.
bool check_lump_length(const Path& file, std::int64_t length);

// Nothing when the file cannot be read.
std::optional<std::vector<std::uint8_t>> read_file(const Path& file);

// Only the first `most` bytes, or all of a shorter file.
std::optional<std::vector<std::uint8_t>> read_file(const Path& file, std::int64_t most);

// The lines of a text file, without their LF or CR LF; none when it cannot be read.
std::vector<std::string> read_lines(const Path& file);

// Gives the file this content, or else leaves it as it was and returns false, whatever happens
// meanwhile: the content is written beside the file, flushed to the disk and renamed over it.
bool replace_file(const Path& file, std::span<const std::uint8_t> content);
bool replace_file(const Path& file, std::string_view content);

// Reads, changes and replaces the file, and no other copy of the program can come in between. A
// missing file starts empty; one that cannot be read is left alone.
bool change_file(const Path& file, const std::function<void(std::vector<std::uint8_t>&)>& change);

// Returns whether it worked. `destination` is untouched when `source` cannot be read.
inline constexpr struct CopyFile {
    bool operator()(const Path& source, const Path& destination) const;
} copy_file;

void delete_if_exists(const Path& file);

// False when it cannot be made, and also when it is there already.
bool make_dir(const Path& folder);

}  // namespace keldrave
