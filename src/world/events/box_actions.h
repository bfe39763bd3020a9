// What a text box does as it closes.
#pragma once

#include "data/text/text_boxes.h"

namespace keldrave {

// Closes the box on the screen, if there is one, and carries out its actions. They may run a battle
// or a shop, enter another map and open the next box. Unless they do that, the tags, the walking
// pictures and the NPCs are then brought up to date.
void finish_text_box();

// Whatever the action's condition says.
void apply_box_hero_actions(const BoxHeroAction& action);

}  // namespace keldrave
