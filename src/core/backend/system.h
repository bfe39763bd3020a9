// What the standard library cannot ask of the operating system. The real and the scripted back-end
// share all of it but `executable_path`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/path.h"

namespace keldrave {

// The process

// The program's own file, as an absolute path.
Path executable_path();

inline Path executable_folder() {
    return executable_path().parent_path();
}

// Nothing when the variable is unset or empty.
std::optional<std::string> environment_variable(const char* name);

struct LocalTime {
    int year = 0;   // all four digits
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime local_time();

// Drives. There is one, the root folder, and it has no label.

std::vector<Path> list_drives();

// "<not ready>" for a drive that cannot be read.
std::string drive_label(const Path& drive);
bool drive_has_media(const Path& drive);
bool is_removable_drive(const Path& drive);

// Files and folders, under exactly the names given. core/files builds on these.

enum class OpenMode {
    read,     // must exist
    update,   // read and write; created when missing
    rewrite,  // write only; created when missing, else emptied
    create,   // write only; refused when the name is taken, even by a link
};

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, CloseStream>;

// Null on failure, with the reason in errno. Folders, pipes and devices count as missing.
Stream open_stream(const Path& file, OpenMode mode);

// The length of the file, without what the stream has not flushed yet.
std::int64_t stream_length(std::FILE* stream);

// Copies between two flushed streams without moving either, and without the bytes passing through
// the program. Returns how many it managed, which may be none on some file systems. Where nothing
// of the destination lies at `to` or beyond, the holes of a sparse source stay holes, so that a
// lump of a huge claimed length that holds next to nothing is copied in the room its data takes.
std::int64_t copy_range(std::FILE* source, std::int64_t from, std::FILE* destination,
                        std::int64_t to, std::int64_t count);

// `name_taken` comes only from `OpenMode::create`, and then the file there is left alone.
enum class RangeWrite { written, not_opened, name_taken, write_failed };

// Makes `file` of the `count` bytes of `source` from `from` on; beyond the end of the source come
// zeros. `file` is opened as by `open_stream` with `mode`, which is `OpenMode::rewrite` or
// `OpenMode::create`. The bytes go from file to file inside the kernel where the file system
// allows, and the holes of a sparse source stay holes. The source is read only at given places,
// never from its position, so several threads may write from one source at once; that position
// is not kept.
RangeWrite write_file_from_range(const Path& file, OpenMode mode, std::FILE* source,
                                 std::int64_t from, std::int64_t count);

// Returns once what was written, or the folder's list of names, is safely on the disk.
bool sync_to_disk(std::FILE* stream);
void sync_folder_to_disk(const Path& folder);

// Holds the folder, against others who ask in the same way, until the result is closed. Null when
// it has not come free within the time, or cannot be locked at all.
Stream lock_folder(const Path& folder, int patience_ms);

enum class FolderCreation { created, name_taken, failed };

// Makes a new folder that only its owner may enter.
FolderCreation make_private_folder(const Path& folder);

// Where the system keeps temporary files.
Path system_temp_folder();

}  // namespace keldrave
