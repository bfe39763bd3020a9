// The scripts that animate attacks. One is written whole when its attack starts: a run of 16-bit
// values on the battle's stack, each opcode followed by its arguments. The functions here add one
// instruction each, and the sprites move only when the script is played.
#pragma once

#include "battle/state/combatant.h"
#include "battle/state/sprite.h"

namespace keldrave {

// An empty stack reads as `end`. A value without a name does nothing, like the two idle ones.
enum class AnimOpcode {
    end = 0,
    store_positions = 1,  // ends the attack too; no pattern writes it
    set_move = 2,
    set_position = 3,
    idle = 4,
    appear = 5,
    disappear = 6,
    set_frame = 7,
    move_to = 8,
    wait_moves = 9,
    inflict = 10,
    set_height = 11,
    idle_too = 12,
    wait_ticks = 13,
    walk = 14,
    height_move = 15,
    sound = 16,
    align = 17,
    center = 18,
    align_both = 19,
    relative_move = 20,
    set_mirror = 21,
};

enum class SpriteEdge { top, right, bottom, left };

// Sends everyone home and ends the attack.
void anim_end();

void anim_inflict(CombatantId target);
void anim_sound(int sound);

// The script goes on n ticks later.
void anim_wait_ticks(int ticks);
void anim_wait_moves();

void anim_appear(SpriteSlot sprite);
void anim_disappear(SpriteSlot sprite);
void anim_set_mirror(SpriteSlot sprite, bool mirrored);

// Both of these also stop a hero's legs.
void anim_set_frame(SpriteSlot sprite, int frame);
void anim_set_frame(SpriteSlot sprite, Pose pose);

// Starts a hero's legs, or stops them.
void anim_walk(SpriteSlot sprite);

void anim_set_position(SpriteSlot sprite, Point position, bool mirrored);
void anim_set_height(SpriteSlot sprite, int altitude);

// These three place a sprite by where `other` is when they are played. The script keeps only
// whether `x_edge` is the right one and `y_edge` the bottom one: the others count as left and top.
void anim_align(SpriteSlot sprite, SpriteSlot other, SpriteEdge edge, int offset = 0);
void anim_center(SpriteSlot sprite, SpriteSlot other, Point offset = {});
void anim_align_both(SpriteSlot sprite, SpriteSlot other, SpriteEdge x_edge, SpriteEdge y_edge,
                     Point offset);

// Moves go on while the script does. Steps are of whole pixels, so a goal may be missed by a few.
void anim_set_move(SpriteSlot sprite, SpriteMove x, SpriteMove y = {});
void anim_height_move(SpriteSlot sprite, SpriteMove altitude);
void anim_move_to(SpriteSlot sprite, Point goal, int x_steps, int y_steps);
void anim_move_to(SpriteSlot sprite, Point goal, int steps);
void anim_relative_move(SpriteSlot sprite, Point distance, int x_steps, int y_steps);

// Turns round what lies above the mark, so that it is popped in the order in which it was pushed.
void reverse_bstack_recording(int mark);

// Throws away what lies above the mark.
void discard_bstack_recording(int mark);

}  // namespace keldrave
