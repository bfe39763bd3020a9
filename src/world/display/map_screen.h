// One frame of map mode, from the ground layer up to the debuggers.
#pragma once

namespace keldrave {

// Draws on `draw_page`. Tile animation, the text box's lines and the map's name advance with it.
void draw_map_screen();

}  // namespace keldrave
