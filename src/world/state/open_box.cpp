/*
 * Holds the text box's state; discarding the box leaves `box_id` and the choice cursor as they
 * were.
 */
#include "world/state/open_box.h"

namespace keldrave {

int box_id = 0;
TextBox open_box;
int box_shown = 0;
int box_choice_cursor = 0;
std::optional<int> box_npc;
std::optional<Direction> box_npc_facing;

void discard_text_box() {
    open_box = {};
    box_shown = 0;
    box_npc.reset();
}

}  // namespace keldrave
