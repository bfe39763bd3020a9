// The names of the lumps that each map has of its own.
#pragma once

#include "core/base/path.h"

namespace keldrave {

// The value is the lump's extension.
enum class MapLump : char {
    tiles = 't',
    passability = 'p',
    npc_locations = 'l',
    npc_definitions = 'n',
    door_links = 'd',
    foemap = 'e',
};

// "<game>.t07" for maps up to 99 and "123.t" from there on.
Path get_map_lump_name(int map, MapLump lump);

}  // namespace keldrave
