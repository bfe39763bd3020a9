// The NPCs' steps, each kind by its own rule.
#pragma once

namespace keldrave {

// One tick of every NPC that is shown.
void move_npcs();

}  // namespace keldrave
