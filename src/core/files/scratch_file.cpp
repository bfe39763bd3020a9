/*
 * Claims an unused file name by creating the file, and keeps path_ set for as long as the file is
 * this object's to delete. A successful rename_to clears path_, so the destructor leaves the
 * renamed file alone; after a failed one the destructor still removes the scratch file.
 */
#include "core/files/scratch_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/letter_case.h"

namespace keldrave {
namespace {

namespace fs = std::filesystem;

constexpr int max_attempts = 10000;

}  // namespace

ScratchFile::ScratchFile(const Path& stem) {
    for (int attempt = 0; attempt < max_attempts; ++attempt) {
        const std::string number = attempt == 0 ? "" : "." + std::to_string(attempt);
        const Path path = stem.string() + number + ".tmp";
        const OwnChange creation(path);
        if (Stream stream = open_stream(path, OpenMode::create)) {
            creation.added();
            path_ = path;
            file_ = BinaryFile(std::move(stream));
            return;
        }
        // A taken name is worth another number; after any other error path_ stays empty.
        if (errno != EEXIST) return;
    }
}

ScratchFile::~ScratchFile() {
    file_ = {};
    if (path_.empty()) return;
    const OwnChange removal(path_);
    std::error_code error;
    if (fs::remove(path_, error)) removal.removed();
}

bool ScratchFile::rename_to(const Path& target) {
    file_ = {};
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    // Done before the rename, so that the target does not appear with other permissions.
    if (fs::exists(old)) fs::permissions(path_, old.permissions(), error);
    const OwnChange renaming(target);
    fs::rename(path_, target, error);
    if (error) return false;
    renaming.renamed_from(path_);
    path_.clear();
    return true;
}

}  // namespace keldrave
