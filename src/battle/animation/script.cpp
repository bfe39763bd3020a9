/*
 * Writes animation scripts as numbers on the bstack, one instruction for each `anim_` call.
 * Nothing moves or sounds at that time; the effects come when the player pops the instructions. As
 * a stack gives back its last value first, a finished recording has to be turned round with
 * `reverse_bstack_recording` before it is played.
 */
#include "battle/animation/script.h"

#include <initializer_list>
#include <vector>

#include "core/base/bstack.h"

namespace keldrave {
namespace {

// The opcode goes first, then the arguments in the order in which the player pops them, so a
// change of order must be made on both sides. Flags become 0 or 1.
void emit(AnimOpcode opcode, std::initializer_list<int> arguments = {}) {
    push_bstack(to_int(opcode));
    for (const int argument : arguments) push_bstack(argument);
}

}  // namespace

void anim_end() {
    emit(AnimOpcode::end);
}

void anim_inflict(CombatantId target) {
    emit(AnimOpcode::inflict, {target});
}

void anim_sound(int sound) {
    emit(AnimOpcode::sound, {sound});
}

void anim_wait_ticks(int ticks) {
    emit(AnimOpcode::wait_ticks, {ticks});
}

// Waits for all sprites below `weapon_sprite`, not just the one moved last, so a target's recoil
// also holds up the script.
void anim_wait_moves() {
    emit(AnimOpcode::wait_moves);
}

void anim_appear(SpriteSlot sprite) {
    emit(AnimOpcode::appear, {sprite});
}

void anim_disappear(SpriteSlot sprite) {
    emit(AnimOpcode::disappear, {sprite});
}

void anim_set_mirror(SpriteSlot sprite, bool mirrored) {
    emit(AnimOpcode::set_mirror, {sprite, mirrored});
}

void anim_set_frame(SpriteSlot sprite, int frame) {
    emit(AnimOpcode::set_frame, {sprite, frame});
}

void anim_set_frame(SpriteSlot sprite, Pose pose) {
    anim_set_frame(sprite, to_int(pose));
}

void anim_walk(SpriteSlot sprite) {
    emit(AnimOpcode::walk, {sprite});
}

void anim_set_position(SpriteSlot sprite, Point position, bool mirrored) {
    emit(AnimOpcode::set_position, {sprite, position.x, position.y, mirrored});
}

void anim_set_height(SpriteSlot sprite, int altitude) {
    emit(AnimOpcode::set_height, {sprite, altitude});
}

void anim_align(SpriteSlot sprite, SpriteSlot other, SpriteEdge edge, int offset) {
    emit(AnimOpcode::align, {sprite, other, to_int(edge), offset});
}

void anim_center(SpriteSlot sprite, SpriteSlot other, Point offset) {
    emit(AnimOpcode::center, {sprite, other, offset.x, offset.y});
}

// Only right and bottom are tested; another edge counts as left for x and as top for y.
void anim_align_both(SpriteSlot sprite, SpriteSlot other, SpriteEdge x_edge, SpriteEdge y_edge,
                     Point offset) {
    emit(AnimOpcode::align_both, {sprite, other, x_edge == SpriteEdge::right,
                                  y_edge == SpriteEdge::bottom, offset.x, offset.y});
}

void anim_set_move(SpriteSlot sprite, SpriteMove x, SpriteMove y) {
    emit(AnimOpcode::set_move, {sprite, x.steps, y.steps, x.step_size, y.step_size});
}

// Negative steps lower the sprite: -6 steps of 30 bring it from 180 down to 0.
void anim_height_move(SpriteSlot sprite, SpriteMove altitude) {
    emit(AnimOpcode::height_move, {sprite, altitude.steps, altitude.step_size});
}

void anim_move_to(SpriteSlot sprite, Point goal, int x_steps, int y_steps) {
    emit(AnimOpcode::move_to, {sprite, goal.x, goal.y, x_steps, y_steps});
}

void anim_move_to(SpriteSlot sprite, Point goal, int steps) {
    anim_move_to(sprite, goal, steps, steps);
}

void anim_relative_move(SpriteSlot sprite, Point distance, int x_steps, int y_steps) {
    emit(AnimOpcode::relative_move, {sprite, distance.x, distance.y, x_steps, y_steps});
}

// With 1, 2, 3 pushed above the mark, 3, 2, 1 are pushed back and 1 is on top. Values below the
// mark stay untouched. A second call would restore the old order.
void reverse_bstack_recording(int mark) {
    std::vector<int> values;
    while (bstack_size() > mark) values.push_back(pop_bstack());
    for (const int value : values) push_bstack(value);
}

// Drops the values unplayed; a stack already down to the mark is left alone.
void discard_bstack_recording(int mark) {
    while (bstack_size() > mark) pop_bstack();
}

}  // namespace keldrave
