/*
 * Gathers the names in a folder that pass a mask and a filter, and bases both the list file and
 * the deletion on that one listing. The folder is read to its end before a name is used, so
 * deleting cannot disturb the iteration. Sorting makes the result independent of the file system's
 * order.
 */
#include "core/files/listing.h"

#include <algorithm>
#include <system_error>

#include "core/files/binary_file.h"
#include "core/files/files.h"
#include "core/files/letter_case.h"
#include "core/files/wildcards.h"

namespace keldrave {
namespace {

namespace fs = std::filesystem;

bool admits(ListingFilter filter, const fs::directory_entry& entry) {
    if (!filter.hidden && entry.path().filename().string().starts_with('.')) return false;
    std::error_code error;
    // An entry whose type cannot be determined counts as a file, as `is_directory` then gives
    // false.
    return entry.is_directory(error) ? filter.folders : filter.files;
}

}  // namespace

std::vector<std::string> list_folder(const Path& folder, std::string_view mask,
                                     ListingFilter filter) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(resolve_case(folder) / ".", error);
    // A folder that cannot be opened gives no names; an error further on ends the loop and keeps
    // the names found so far.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (file_mask_match(name, mask) && admits(filter, *entry)) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

void write_file_list(const Path& mask, ListingFilter filter, const Path& out_file) {
    // Listed before `out_file` is opened, so a list file created in the same folder does not name
    // itself.
    const auto names = list_folder(mask.parent_path(), mask.filename().string(), filter);
    BinaryFile list(out_file, OpenMode::rewrite);
    for (const std::string& name : names) list.write(name + "\r\n");
}

void list_files(const Path& mask, ListingFilter filter, const Path& out_file) {
    write_file_list(mask, filter, out_file);
}

void delete_files(const Path& folder, std::string_view mask) {
    for (const std::string& name : list_folder(folder, mask, all_files)) {
        delete_if_exists(folder / name);
    }
}

}  // namespace keldrave
