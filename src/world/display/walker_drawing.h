// The party and the NPCs, drawn on `draw_page` where the camera sees them.
#pragma once

namespace keldrave {

void draw_party_walkers();
void draw_npcs();

}  // namespace keldrave
