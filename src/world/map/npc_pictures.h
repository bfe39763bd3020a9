// The pictures of the current map's NPC definitions. Each is held twice: as a sprite set, and
// packed among the walking pictures.
#pragma once

#include "core/base/geometry.h"

namespace keldrave {

// Which of the two is drawn. A debug key switches.
enum class NpcSpriteMode { sprite_sets, packed };

extern NpcSpriteMode npc_sprite_mode;

// Both load what that definition, 0..35, names now.
void load_npc_picture(int definition);
void load_npc_palette(int definition);

// Those of every definition, and the party's as well.
void load_npc_sprites();

// For when the game is closed.
void release_npc_sprites();

void draw_npc_picture(int definition, int frame, Point corner);

}  // namespace keldrave
