// Lumps, the files that a game is made of, and the archive that holds them end to end.
#pragma once

#include <map>
#include <string>

#include "gamebuilder/bytes.h"

namespace keldrave::builder {

using Lumps = std::map<std::string, Bytes>;

// One lump as it lies in an archive, under exactly this name.
Bytes archive_entry(std::string_view name, std::string_view content);

// Every lump, with its name in capitals.
Bytes archive_of(const Lumps& lumps);

// The data behind the 7-byte header of a whole-array file.
Bytes whole_array(std::string_view data);

// Both create the folders that are missing, and throw std::runtime_error when they cannot write.
void write_file(const std::string& file, std::string_view content);
void write_lumps(const std::string& folder, const Lumps& lumps);

}  // namespace keldrave::builder
