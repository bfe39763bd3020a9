/*
 * Turns a map number and a lump kind into the path of the file that holds that lump.
 */
#include "data/map/map_lumps.h"

#include <string>

#include <fmt/core.h>

#include "core/files/game_paths.h"

namespace keldrave {

Path get_map_lump_name(int map, MapLump lump) {
    const auto extension = static_cast<char>(lump);
    if (map >= 100) return work_file(fmt::format("{}.{}", map, extension));
    // Map 7 gives "07"; map 42 gives "042", of which "42" is kept.
    const std::string padded = fmt::format("0{}", map);
    return game_lump(fmt::format(".{}{}", extension, padded.substr(padded.size() - 2)));
}

}  // namespace keldrave
