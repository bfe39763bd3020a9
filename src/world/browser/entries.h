// The browser's list: the drives, the folders down to the current one, its subfolders, its games.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keldrave {

// Subfolders are sorted before games.
enum class BrowseKind { drive, path_folder, subfolder, game, root };

struct BrowseEntry {
    BrowseKind kind = BrowseKind::drive;
    std::string file_name;  // ends in a separator, unless it is a game's
    std::string caption;
    std::string about;

    bool is_on_path() const { return kind == BrowseKind::root || kind == BrowseKind::path_folder; }
};

struct BrowseQuery {
    std::string folder;  // absolute and ending in a separator; empty for the drives alone
    std::string mask;
    bool show_hidden = false;
    bool show_drive_labels = false;
};

// At most 256. `on_progress` is called for each drive and game, as those can be slow to read.
std::vector<BrowseEntry> list_browse_entries(const BrowseQuery& query,
                                             const std::function<void()>& on_progress);

}  // namespace keldrave
