#include "core/files/letter_case.h"

#include <chrono>
#include <functional>
#include <map>
#include <system_error>

#include "core/base/text.h"

namespace keldrave {
namespace {

namespace fs = std::filesystem;
using FileTime = fs::file_time_type;

// Games ask for missing files all the time, so a folder is listed again only when its time shows
// that someone else has changed it. The program's own changes are followed without listing it.
struct KnownFolder {
    FileTime changed;
    // Whether a later change would show in the folder's time, as it may not within the same tick
    // of the file system's clock.
    bool settled = false;
    FolderSpellings spellings;
};

// File systems keep coarse times: a second change within this span may not show in them. Those
// that keep fractions of a second keep them to within a tick of the system's clock.
constexpr std::chrono::seconds coarse_settling_time{2};
constexpr std::chrono::milliseconds fine_settling_time{50};
constexpr std::size_t max_known_folders = 16;

std::map<std::string, KnownFolder> known_folders;

std::string key_of(const Path& folder) {
    std::error_code error;
    return fs::absolute(folder, error).string();
}

bool is_coarse(FileTime time) {
    return time.time_since_epoch() % std::chrono::seconds(1) == FileTime::duration{};
}

bool settled(FileTime changed, FileTime listed) {
    return changed < listed - (is_coarse(changed) ? FileTime::duration(coarse_settling_time)
                                                  : FileTime::duration(fine_settling_time));
}

const FolderSpellings& spellings_in(const Path& folder) {
    if (known_folders.size() > max_known_folders) known_folders.clear();
    std::error_code error;
    KnownFolder& known = known_folders[key_of(folder)];
    const FileTime changed = fs::last_write_time(folder, error);
    if (!known.settled || known.changed != changed) {
        const FileTime listed = FileTime::clock::now();
        known = {changed, settled(changed, listed), FolderSpellings(folder)};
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

void forget_known_folders() {
    known_folders.clear();
}

OwnChange::OwnChange(const Path& file)
    : folder_(file.parent_path() / "."), name_(file.filename().string()) {
    if (name_.empty()) return;
    const auto known = known_folders.find(key_of(folder_));
    if (known == known_folders.end() || !known->second.settled) return;
    std::error_code error;
    const FileTime changed = fs::last_write_time(folder_, error);
    if (!error && changed == known->second.changed) before_ = changed;
}

namespace {

// Makes the change to the known spellings, unless they are out of date anyway; forgets them when
// it cannot be made.
void follow(const Path& folder, std::optional<FileTime> before,
            const std::function<bool(FolderSpellings&)>& change) {
    if (!before) return;
    const auto known = known_folders.find(key_of(folder));
    if (known == known_folders.end() || known->second.changed != *before) return;
    std::error_code error;
    const FileTime changed = fs::last_write_time(folder, error);
    if (error || !change(known->second.spellings)) {
        known_folders.erase(known);
        return;
    }
    // Where the times are coarse, someone else may still come in unseen for a while, as after
    // any other change.
    known->second.changed = changed;
    known->second.settled = !is_coarse(changed);
}

}  // namespace

void OwnChange::added() const {
    follow(folder_, before_, [&](FolderSpellings& spellings) {
        spellings.add(name_);
        return true;
    });
}

void OwnChange::removed() const {
    follow(folder_, before_, [&](FolderSpellings& spellings) { return spellings.remove(name_); });
}

void OwnChange::renamed_from(const Path& old_name) const {
    const bool same_folder = key_of(old_name.parent_path() / ".") == key_of(folder_);
    follow(folder_, before_, [&](FolderSpellings& spellings) {
        if (!same_folder || !spellings.remove(old_name.filename().string())) return false;
        spellings.add(name_);
        return true;
    });
}

FolderSpellings::FolderSpellings(const Path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        add(entry->path().filename().string());
    }
}

std::string FolderSpellings::of(const std::string& name) const {
    const auto found = by_lower_case_.find(lower_case(name));
    return found == by_lower_case_.end() ? name : found->second;
}

bool FolderSpellings::contains(const std::string& name) const {
    return by_lower_case_.contains(lower_case(name));
}

void FolderSpellings::add(const std::string& name) {
    // Of several spellings the one nearest to lower case wins, in whatever order they come.
    std::string& spelling = by_lower_case_[lower_case(name)];
    if (!spelling.empty() && spelling != name) has_several_spellings_ = true;
    if (name > spelling) spelling = name;
}

bool FolderSpellings::remove(const std::string& name) {
    const auto found = by_lower_case_.find(lower_case(name));
    if (found == by_lower_case_.end()) return true;
    if (has_several_spellings_ || found->second != name) return false;
    by_lower_case_.erase(found);
    return true;
}

}  // namespace keldrave
