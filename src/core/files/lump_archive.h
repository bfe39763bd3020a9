// Lump archives: games, and their compiled scripts. An archive is lumps laid end to end, each one
//
//   its name (up to 50 characters) and a zero byte
//   its size in 4 bytes, as two little-endian words with the high word first
//   its data
//
// Lumps are unpacked under their names in lower case. Damage is logged and ends the reading; the
// lumps before it stay unpacked.
#pragma once

#include <string_view>

#include "core/base/path.h"

namespace keldrave {

void extract_lumps(const Path& archive, const Path& folder);

// The masks are those of `wildcard_match`, in any letter case. One without wildcards takes its
// first match only.
void extract_lumps_matching(const Path& archive, std::string_view mask, const Path& folder);
bool has_lump(const Path& archive, std::string_view mask);

// Copies one lump out of an archive or out of a folder of lumps. A missing lump is skipped.
void copy_lump_to_folder(const Path& source, std::string_view lump, const Path& folder);

// Packs the files of `folder` that `list_file` names, one to a line. Names must have the 8.3 form.
void pack_lumps(const Path& list_file, const Path& archive, const Path& folder);

}  // namespace keldrave
