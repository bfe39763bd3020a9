// The names in a folder, chosen by the masks of `file_mask_match`. Names that begin with a dot are
// the hidden ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/path.h"

namespace keldrave {

struct ListingFilter {
    bool files = false;
    bool folders = false;
    bool hidden = false;
};

constexpr ListingFilter all_files = {.files = true, .hidden = true};

// The matching names, without their folder and without "." and "..", in byte order.
std::vector<std::string> list_folder(const Path& folder, std::string_view mask,
                                     ListingFilter filter);

// Writes the same into a text file, a name to a line. Here the mask includes its folder.
void write_file_list(const Path& mask, ListingFilter filter, const Path& out_file);
void list_files(const Path& mask, ListingFilter filter, const Path& out_file);

// Hidden ones too, but no folder and nothing inside one.
void delete_files(const Path& folder, std::string_view mask);

}  // namespace keldrave
