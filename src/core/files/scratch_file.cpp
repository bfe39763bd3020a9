#include "core/files/scratch_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace keldrave {
namespace {

namespace fs = std::filesystem;

constexpr int max_attempts = 10000;

}  // namespace

ScratchFile::ScratchFile(const Path& stem) {
    for (int attempt = 0; attempt < max_attempts; ++attempt) {
        const std::string number = attempt == 0 ? "" : "." + std::to_string(attempt);
        const Path path = stem.string() + number + ".tmp";
        if (Stream stream = open_stream(path, OpenMode::create)) {
            path_ = path;
            file_ = BinaryFile(std::move(stream));
            return;
        }
        if (errno != EEXIST) return;
    }
}

ScratchFile::~ScratchFile() {
    file_ = {};
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
}

bool ScratchFile::rename_to(const Path& target) {
    file_ = {};
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old)) fs::permissions(path_, old.permissions(), error);
    fs::rename(path_, target, error);
    if (!error) path_.clear();
    return !error;
}

}  // namespace keldrave
