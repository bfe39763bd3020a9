#include "core/files/letter_case.h"

#include <chrono>
#include <map>
#include <system_error>

#include "core/base/text.h"

namespace keldrave {
namespace {

namespace fs = std::filesystem;

// Games ask for missing files all the time, so a folder is listed again only when it has changed.
struct KnownFolder {
    fs::file_time_type changed;
    bool settled = false;
    FolderSpellings spellings;
};

// File systems keep coarse times: a second change within this span may not show in them.
constexpr std::chrono::seconds settling_time{2};
constexpr std::size_t max_known_folders = 16;

std::map<std::string, KnownFolder> known_folders;

const FolderSpellings& spellings_in(const Path& folder) {
    if (known_folders.size() > max_known_folders) known_folders.clear();
    std::error_code error;
    KnownFolder& known = known_folders[fs::absolute(folder, error).string()];
    const fs::file_time_type changed = fs::last_write_time(folder, error);
    if (!known.settled || known.changed != changed) {
        const bool settled = changed < fs::file_time_type::clock::now() - settling_time;
        known = {changed, settled, FolderSpellings(folder)};
    }
    return known.spellings;
}

}  // namespace

Path resolve_case(const Path& path) {
    std::error_code error;
    if (!path.has_relative_path() || fs::exists(fs::symlink_status(path, error))) return path;
    const Path folder = resolve_case(path.parent_path());
    return folder / spellings_in(folder / ".").of(path.filename().string());
}

FolderSpellings::FolderSpellings(const Path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Of several spellings the one nearest to lower case wins, in whatever order they come.
        std::string& spelling = by_lower_case_[lower_case(name)];
        if (name > spelling) spelling = name;
    }
}

std::string FolderSpellings::of(const std::string& name) const {
    const auto found = by_lower_case_.find(lower_case(name));
    return found == by_lower_case_.end() ? name : found->second;
}

bool FolderSpellings::contains(const std::string& name) const {
    return by_lower_case_.contains(lower_case(name));
}

void forget_known_folders() {
    known_folders.clear();
}

}  // namespace keldrave
