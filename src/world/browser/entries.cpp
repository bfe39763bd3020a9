/*
 * Builds the browser's list in a fixed order: drives, the path down to the current folder, then
 * its subfolders and games. Each step appends to one Listing, whose add method supplies missing
 * captions and enforces the limit. Since games come last, they are the first to be left out when
 * the list is full. Only the subfolders and games are sorted, after all of them have been
 * collected.
 */
#include "world/browser/entries.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/backend/system.h"
#include "core/base/path.h"
#include "core/base/text.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/listing.h"
#include "core/files/lump_archive.h"
#include "data/general/game_description.h"

namespace keldrave {
namespace {

constexpr char folder_separator = static_cast<char>(Path::preferred_separator);
constexpr std::size_t max_entries = 256;

// Holds references to the caller's query and callback, so it must not outlive the call that made
// it.
struct Listing {
    const BrowseQuery& query;
    const std::function<void()>& on_progress;
    std::vector<BrowseEntry> entries;

    bool is_full() const { return entries.size() >= max_entries; }

    void add(BrowseEntry entry) {
        if (entry.caption.empty()) entry.caption = entry.file_name;
        if (!is_full()) entries.push_back(std::move(entry));
    }
};

std::string root_caption(const Path& root, bool with_label) {
    const std::string label = with_label ? drive_label(root) : "";
    return label.empty() ? root.string() : root.string() + ' ' + label;
}

void add_drives(Listing& listing) {
    for (const Path& drive : list_drives()) {
        // The current folder's drive shows its label even when labels are off for the others.
        const bool with_label =
            listing.query.show_drive_labels || drive == Path(listing.query.folder).root_path();
        listing.add({BrowseKind::drive, drive.string(), root_caption(drive, with_label)});
        listing.on_progress();
    }
}

bool is_documents_folder(const Path& name) {
    const std::string lower = lower_case(name.string());
    return lower == "my documents" || lower == "mydocu~1";
}

void add_path(Listing& listing) {
    // Drops the final separator, which would otherwise give the loop below an empty last name.
    const Path folder = Path(listing.query.folder).parent_path();
    const std::size_t drive_count = listing.entries.size();
    Path so_far = folder.root_path();
    listing.add({BrowseKind::root, so_far.string(), root_caption(so_far, true)});

    for (const Path& name : folder.relative_path()) {
        so_far /= name;
        if (is_documents_folder(name)) {
            // The way there is of no interest, so one entry stands for all of it.
            listing.entries.resize(drive_count);
            listing.add({BrowseKind::path_folder, so_far.string() + folder_separator,
                         std::string("My Documents") + folder_separator});
        } else {
            listing.add({BrowseKind::path_folder, name.string() + folder_separator});
        }
    }
}

// Hidden folders too: the player's choice of hidden entries is only about games.
void add_subfolders(Listing& listing) {
    for (const std::string& name :
         list_folder(listing.query.folder, "*", {.folders = true, .hidden = true})) {
        const std::string extension = lower_case(extension_of(name));
        // Folders ending in "rpgdir" are games and are added as such by add_contents.
        if (extension == "tmp" || extension == "rpgdir") continue;
        listing.add({BrowseKind::subfolder, name + folder_separator});
    }
}

GameDescription describe(const Path& game) {
    const Path copy = temp_file(description_lump);
    copy_lump_to_folder(game, description_lump, temp_dir);
    GameDescription description = read_game_description(copy);
    // Every game's description is copied to the same temporary name, so the copy is removed before
    // the next game needs it.
    delete_if_exists(copy);
    return description;
}

void add_matching_files(Listing& listing, std::string_view mask, ListingFilter filter) {
    for (const std::string& name : list_folder(listing.query.folder, mask, filter)) {
        // Stops before describe, which would copy and read a lump for an entry that add then
        // drops.
        if (listing.is_full()) return;
        const auto [title, about] = describe(listing.query.folder + name);
        listing.add({BrowseKind::game, name, title, about});
        listing.on_progress();
    }
}

// Without a subfolder's separator, so that "a" comes before "a b".
std::string sort_name(const BrowseEntry& entry) {
    std::string name = lower_case(entry.caption);
    // A subfolder's caption is its name with a separator added, so there is a character to remove.
    if (entry.kind == BrowseKind::subfolder) name.pop_back();
    return name;
}

void add_contents(Listing& listing) {
    // Marks where the contents begin, so that the sort leaves the drives and the path in their
    // order.
    const auto first = std::ssize(listing.entries);
    const bool hidden = listing.query.show_hidden;
    add_subfolders(listing);
    add_matching_files(listing, listing.query.mask, {.files = true, .hidden = hidden});
    add_matching_files(listing, "*.rpgdir", {.folders = true, .hidden = hidden});

    // The kind is compared first, which puts subfolders before games. Game files and game folders
    // then mix by caption, which is the title if there is one and the file name if not.
    std::ranges::stable_sort(
        listing.entries.begin() + first, listing.entries.end(), {},
        [](const BrowseEntry& entry) { return std::pair(entry.kind, sort_name(entry)); });
}

}  // namespace

std::vector<BrowseEntry> list_browse_entries(const BrowseQuery& query,
                                             const std::function<void()>& on_progress) {
    Listing listing = {query, on_progress};
    add_drives(listing);
    if (!query.folder.empty()) {
        add_path(listing);
        add_contents(listing);
    }
    return listing.entries;
}

}  // namespace keldrave
