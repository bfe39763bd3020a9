// The walkabout pictures of everyone on the map, which are kept packed in a storage page.
//
// Each has a numbered place there, five rows high, and the palette slot of the same number. Places
// 0..3 are the walkers: the active heroes in order, with no gap for an empty party slot. The map's
// NPC definitions follow.
#pragma once

#include <array>

#include "core/video/pages.h"
#include "core/video/sprite.h"
#include "data/map/direction.h"

namespace keldrave {

constexpr int walking_picture_page = 2;
constexpr int first_npc_picture_place = 4;
constexpr int walking_picture_places = 40;

extern std::array<Palette16, walking_picture_places> palette_slots;

// A picture has two frames for each direction; `step` is 0 or 1.
constexpr int walking_frame(Direction direction, int step = 0) {
    return to_int(direction) * 2 + step;
}

void load_walking_picture(int place, int picture);

// Palette -1 stands for the one that the author gave the picture.
void load_walking_palette(int place, int palette, int picture);

// Loads the walkers of the present active party, and blanks the places left over.
void reload_party_sprites();

// Any frame number will do.
void draw_walking_picture(int place, int frame, int x, int y, int page = draw_page);

}  // namespace keldrave
