// Games that the format allows and the game builder never writes: damaged, or far larger than they
// need to be. Opening one must cost what it holds, not what it claims.
#pragma once

#include <string>

namespace keldrave::bench {

enum class DamagedGame {
    huge_counts,    // every count of records 32,767, and no lump of records behind them
    linked_lumps,   // the same, with the lumps that are only read links to themselves
    sparse_heroes,  // a hero lump of 1 GiB of heroes without hand points, taking no room on the
                    // disk
    many_lumps,     // an archive of 100,000 empty lumps beside the game's own
};

// Writes the game into the current folder and returns the path of the archive or the folder to
// play. A folder is played in place, and so is written again each time; an archive only once.
std::string write_damaged_game(DamagedGame game);

}  // namespace keldrave::bench
