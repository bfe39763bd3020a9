// The text box on the map screen.
#pragma once

#include <optional>

#include "data/map/direction.h"
#include "data/text/text_boxes.h"

namespace keldrave {

extern int box_id;

// Its record, with the text codes expanded.
extern TextBox open_box;

// 0 while no box is shown. A box opens with 8, and each frame drawn reveals a line and counts down
// until it stands at `box_fully_shown`.
extern int box_shown;

constexpr int box_fully_shown = 1;

inline bool is_box_shown() {
    return box_shown > 0;
}

extern int box_choice_cursor;  // 0 or 1

// The NPC instance that is speaking, and the way it faced before it turned to the leader.
extern std::optional<int> box_npc;
extern std::optional<Direction> box_npc_facing;

// Takes the box off the screen without any of its actions.
void discard_text_box();

}  // namespace keldrave
