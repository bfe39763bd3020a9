// Battle formations (the ".for" lump). Like enemies, they are read from a working copy that scripts
// may change, and are never cached.
#pragma once

#include <array>

#include "core/base/geometry.h"
#include "core/base/path.h"

namespace keldrave {

constexpr int formation_record_words = 40;
constexpr int formation_slot_count = 8;

struct FormationSlot {
    int enemy = 0;   // enemy + 1, 0 for an empty slot
    Point position;  // of the picture's top left corner on the screen
};

struct FormationData {
    std::array<FormationSlot, formation_slot_count> slots{};
    int backdrop = 0;
    int music = 0;  // song + 1; 0 dips the map's music during set-up; negative leaves it alone
    int extra_backdrop_frames = 0;
    int backdrop_frame_delay = 0;  // ticks for each frame, less one
};

// The game's own lump, not the working copy.
Path formation_file();

// What the working copy does not hold reads as 0.
FormationData load_formation(int formation);

// Changes FormationData::music in the working copy.
void write_formation_music(int formation, int music);

// Makes the working copies of the enemies and the formations afresh from the game's lumps.
void copy_battle_data_to_temp();

}  // namespace keldrave
