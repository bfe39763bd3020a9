// The party and the NPCs, drawn on `draw_page` where the camera sees them.
#pragma once

#include "data/map/direction.h"

namespace keldrave {

// The frame of a walking picture. Each of a direction's two lasts two walk frames.
int picture_frame(Direction direction, int walk_frame);

void draw_party_walkers();
void draw_npcs();

}  // namespace keldrave
