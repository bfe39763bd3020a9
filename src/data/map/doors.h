// The doors of a map, and the links that say where they lead.
#pragma once

#include <array>

#include "core/base/geometry.h"
#include "core/base/path.h"

namespace keldrave {

struct Door {
    int x = 0;
    int y = 0;  // row + 1, like NPC positions in their lump
    int bits = 0;

    bool exists() const { return (bits & 1) != 0; }
    Point tile() const { return {x, y - 1}; }

    bool operator==(const Door&) const = default;
};

// The `source` of a link that is not used.
constexpr int no_door = -1;

// A link applies while both tag conditions hold. Its numbers are as the file has them, unchecked.
struct DoorLink {
    int source = no_door;
    int dest_door = 0;
    int dest_map = 0;
    int tag1 = 0;
    int tag2 = 0;

    bool operator==(const DoorLink&) const = default;
};

constexpr int door_count = 100;
constexpr int door_link_count = 200;

using Doors = std::array<Door, door_count>;
using DoorLinks = std::array<DoorLink, door_link_count>;

// The lump that holds the doors of every map.
Path door_file();

// Both loaders leave the table as it was when the file cannot be read; only LoadDoorLinks logs it,
// and tells whether it could.
void LoadDoors(const Path& file, Doors& doors, int map);
bool LoadDoorLinks(const Path& file, DoorLinks& links);

// What LoadDoorLinks logs of a file that it cannot read, for one who knows that without trying.
void log_unloadable_door_links(const Path& file);

void SaveDoors(const Path& file, const Doors& doors, int map);
void SaveDoorLinks(const Path& file, const DoorLinks& links, bool with_header);

// A map's doors from the game's lump. Games before format 2 have none, and the table stays.
void load_map_doors(int map, Doors& doors);

void clear_doors(Doors& doors);
void clear_door_links(DoorLinks& links);

}  // namespace keldrave
