// Opening a text box in map mode, and the choice in it.
#pragma once

namespace keldrave {

// Opens that box, or what it names "instead", which may be a script and no box at all. Any number
// will do.
void load_box_state(int box);

// Acts on this tick's up and down controls.
void move_box_choice_cursor();

}  // namespace keldrave
