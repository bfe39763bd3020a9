// Letter case in file names does not matter, even where the file system thinks it does. Every
// service in core/files sees to that itself; this is for paths that are handed to anything else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/base/path.h"

namespace keldrave {

// The path as it is spelt on the disk. An exact match wins; a name that matches nothing stays.
Path resolve_case(const Path& path);

// Lists every folder again on its next use.
void forget_known_folders();

// One change that the program itself makes to the names in a folder: made after this is
// constructed and noted after it is made, so that the spellings known of the folder follow it
// without listing the folder again. If anyone else has changed the folder since it was listed, it
// is listed again on its next use, as it would be without this; only a change by someone else in
// the same tick of the file system's clock as the program's own goes unseen. Where that clock
// counts whole seconds, the folder is listed again until it has settled, as after any change.
class OwnChange {
public:
    explicit OwnChange(const Path& file);

    // The file's name is there now, or is gone, or has taken the place of another in its folder.
    void added() const;
    void removed() const;
    void renamed_from(const Path& old_name) const;

private:
    Path folder_;
    std::string name_;
    std::optional<std::filesystem::file_time_type> before_;
};

// How the names in one folder are spelt, as of the moment of construction. It is the cheaper way
// for someone who is about to create many files there.
class FolderSpellings {
public:
    FolderSpellings() = default;
    explicit FolderSpellings(const Path& folder);

    // The name on the disk that differs from this one in letter case only, or else the name itself.
    std::string of(const std::string& name) const;

    // Whether the folder held this name in any letter case.
    bool contains(const std::string& name) const;

    // Follow a name that has been added to the folder, or removed from it. Removing fails where
    // the folder may have held the name in another spelling as well.
    void add(const std::string& name);
    bool remove(const std::string& name);

private:
    std::unordered_map<std::string, std::string> by_lower_case_;
    bool has_several_spellings_ = false;  // of one name
};

}  // namespace keldrave
