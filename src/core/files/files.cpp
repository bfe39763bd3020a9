/*
 * Handles files as wholes and resolves letter case before a name is used. The longest path is that
 * of a change: change_file locks the folder, reads the content, lets the callback edit it and
 * hands it to replace_file, where try_replacing locks again, writes a scratch file and renames it
 * over the target. Deleting a file and making a folder are wrapped in an OwnChange, so that the
 * known spellings of the folder can follow.
 */
#include "core/files/files.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "core/base/debug_log.h"
#include "core/files/folder_lock.h"
#include "core/files/game_paths.h"
#include "core/files/letter_case.h"
#include "core/files/scratch_file.h"
#include "core/files/write_failure.h"

namespace keldrave {
namespace {

namespace fs = std::filesystem;

// Nothing in the temporary folder outlives the run, so it need not survive a power cut either.
bool is_temporary(const Path& file) {
    // Joining an empty name adds a separator at the end, so that the folder /a/run does not claim
    // /a/run2/x. An empty temp_dir would be a prefix of every path, hence the first test.
    return !temp_dir.empty() && file.string().starts_with((temp_dir / "").string());
}

// The player may keep a save elsewhere behind a link, so that is written through. A link among the
// lumps came with the game and may lead anywhere: it stays as it is, and the write fails.
Path link_target(const Path& file) {
    if (!work_dir.empty() && file.parent_path() == work_dir) return file;
    std::error_code error;
    Path target = fs::canonical(file, error);
    // canonical fails for a file that does not exist yet; the name as given is then the target.
    return error ? file : target;
}

// Renaming asks only the folder for permission, but a read-only file should stay as it is.
bool may_replace(const Path& file) {
    std::error_code error;
    // The stream only proves that the file can be opened for writing, and closes at once.
    return !fs::exists(file, error) || open_stream(file, OpenMode::update);
}

Path folder_of(const Path& file) {
    // A bare file name has an empty parent path; with the dot it becomes the current folder.
    return file.parent_path() / ".";
}

// While the folder is held nobody else is writing under this name, so a file that has it was left
// by a crash.
Path scratch_stem(const Path& target, const FolderLock& lock) {
    // Without the lock another copy may be using the fixed name, so nothing is removed and the
    // target itself serves as the stem.
    if (!lock.held()) return target;
    const std::string stem = target.string() + ".unfinished";
    std::error_code ignored;
    fs::remove(stem + ".tmp", ignored);
    return stem;
}

bool try_replacing(const Path& file, std::span<const std::uint8_t> content) {
    const Path target = link_target(resolve_case(file));
    if (!may_replace(target)) return false;
    const FolderLock lock(folder_of(target));
    // Declared after the lock, so it is destroyed first, while the folder is still held.
    ScratchFile replacement(scratch_stem(target, lock));
    replacement.file().write(content);
    if (is_temporary(file)) return replacement.file().flush() && replacement.rename_to(target);
    // The content must reach the disk before the rename. The other way round, a power cut could
    // leave the file's name on incomplete content.
    if (!replacement.file().flush_to_disk() || !replacement.rename_to(target)) return false;
    sync_folder_to_disk(folder_of(target));
    return true;
}

}  // namespace

BinaryFile open_for_reading(const Path& file) {
    const Path resolved = resolve_case(file);
    Stream stream = open_stream(resolved, OpenMode::read);
    // Saved at once, before another call can change errno. A missing file or a missing folder on
    // the way to it is an ordinary answer and is not logged.
    const int reason = errno;
    if (!stream && reason != ENOENT && reason != ENOTDIR) {
        debug_log("Error {} reading {}", reason, file.string());
    }
    return BinaryFile(std::move(stream));
}

bool file_readable(const Path& file) {
    return static_cast<bool>(open_for_reading(file));
}

bool file_exists(const Path& file) {
    return !file.empty() && file_readable(file);
}

bool name_is_taken(const Path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(resolve_case(file), error));
}

bool file_writable(const Path& file) {
    return static_cast<bool>(BinaryFile(file, OpenMode::update));
}

void touch_file(const Path& file) {
    const BinaryFile opened(file, OpenMode::update);
}

bool IsDirectory::operator()(const Path& path) const {
    std::error_code error;
    return fs::is_directory(resolve_case(path), error);
}

std::int64_t file_length(const Path& file) {
    return BinaryFile(file).size();
}

bool check_lump_length(const Path& file, std::int64_t length) {
    // The limit itself still passes: 67108864 bytes are accepted, one more is not.
    if (length <= max_lump_bytes) return true;
    debug_log("rpgfix: impossible size of {} bytes in {}", length, file.string());
    return false;
}

std::optional<std::vector<std::uint8_t>> read_file(const Path& file) {
    return read_file(file, std::numeric_limits<std::int64_t>::max());
}

std::optional<std::vector<std::uint8_t>> read_file(const Path& file, std::int64_t most) {
    BinaryFile source = open_for_reading(file);
    if (!source) return std::nullopt;
    // With 100 bytes in the file and a limit of 16, this reads 16. A negative limit counts as 0,
    // which also keeps the upper bound of clamp from falling below the lower.
    std::vector<std::uint8_t> content(
        std::clamp<std::int64_t>(source.size(), 0, std::max<std::int64_t>(most, 0)));
    // A short read is padded with zeros, so only the count shows that the file shrank or failed on
    // the way.
    if (source.read(content) != content.size()) return std::nullopt;
    return content;
}

std::vector<std::string> read_lines(const Path& file) {
    BinaryFile source = open_for_reading(file);
    const std::string text = source.read_text(source.size());
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without another LF, find gives npos and the line runs to the end of the text. An LF at
        // the very end starts no further line: "a\n" is one line, "a\n\n" is two.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string& line = lines.emplace_back(text, start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        start = end + 1;
    }
    return lines;
}

bool replace_file(const Path& file, std::span<const std::uint8_t> content) {
    const bool replaced = try_replacing(file, content);
    if (!replaced) report_write_failure();
    return replaced;
}

bool replace_file(const Path& file, std::string_view content) {
    return replace_file(file,
                        {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

bool change_file(const Path& file, const std::function<void(std::vector<std::uint8_t>&)>& change) {
    // Taken on the folder that try_replacing will lock, so the inner lock shares this one instead
    // of waiting for it.
    const FolderLock lock(folder_of(link_target(resolve_case(file))));
    std::error_code error;
    // An error while looking does not count as missing. read_file then decides, and if it fails
    // the file is left alone rather than rebuilt from nothing.
    const bool missing = !fs::exists(resolve_case(file), error) && !error;
    auto content = missing ? std::vector<std::uint8_t>{} : read_file(file);
    if (!content) return false;
    change(*content);
    return replace_file(file, *content);
}

bool CopyFile::operator()(const Path& source, const Path& destination) const {
    BinaryFile from(source);
    if (!from) return false;
    std::error_code error;
    // Two spellings or a link can lead to one file. This must be known before the destination is
    // opened for rewriting; there is then nothing to copy.
    if (fs::equivalent(resolve_case(source), resolve_case(destination), error)) return true;
    BinaryFile to(destination, OpenMode::rewrite);
    to.write_from(from, from.size());
    // Also false when the destination could not be opened.
    return to.flush();
}

void delete_if_exists(const Path& file) {
    if (!file_exists(file)) return;
    const Path resolved = resolve_case(file);
    // Must come before the removal, because it notes the folder's time as it was.
    const OwnChange removal(resolved);
    std::error_code error;
    if (fs::remove(resolved, error)) removal.removed();
}

bool make_dir(const Path& folder) {
    const Path resolved = resolve_case(folder);
    const OwnChange creation(resolved);
    std::error_code error;
    const bool made = fs::create_directory(resolved, error);
    if (made) creation.added();
    return made;
}

}  // namespace keldrave
