// Letter case in file names does not matter, even where the file system thinks it does. Every
// service in core/files sees to that itself; this is for paths that are handed to anything else.
#pragma once

#include <string>
#include <unordered_map>

#include "core/base/path.h"

namespace keldrave {

// The path as it is spelt on the disk. An exact match wins; a name that matches nothing stays.
Path resolve_case(const Path& path);

// Lists every folder again on its next use.
void forget_known_folders();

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

private:
    std::unordered_map<std::string, std::string> by_lower_case_;
};

}  // namespace keldrave
