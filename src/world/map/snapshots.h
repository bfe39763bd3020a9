// Snapshots of the current map's state, kept as files in the temporary folder until the game ends.
// `parts` is a sum of the map_part values.
#pragma once

#include "core/base/path.h"
#include "world/map/map_loading.h"

namespace keldrave {

// What a snapshot's number is: that of the map that it will be used for, or a slot of the scripts.
enum class SnapshotKind { map, state };

constexpr int state_slot_count = 32;

Path state_file_base(int n, SnapshotKind kind);

void save_map_state(int n, int parts, SnapshotKind kind);

// What becomes of a part that the snapshot lacks, or whose size is not the current map's.
enum class Fallback { keep, map_lumps };

// A header is applied, and new definitions get their pictures.
void load_map_state(int n, int parts, SnapshotKind kind, Fallback fallback);

// The parts one by one, with nothing else brought up to date but what the header names.
void LoadMapGeneral(int n, SnapshotKind kind, Fallback fallback);
void LoadMapNpcLocations(int n, SnapshotKind kind, Fallback fallback);
void LoadMapNpcDefs(int n, SnapshotKind kind, Fallback fallback);
void LoadMapTiles(int n, SnapshotKind kind, Fallback fallback);
void LoadMapPassability(int n, SnapshotKind kind, Fallback fallback);

void delete_map_state(int map, int parts);

// Deletes the snapshots of both kinds.
void purge_state_files();

}  // namespace keldrave
