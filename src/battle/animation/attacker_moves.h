// The attacker's own part in an animation script: an approach, a strike for each hit and a return.
#pragma once

#include <array>

#include "battle/state/battle_state.h"

namespace keldrave {

// Where a hero holds the weapon in frame 0 or 1 of a strike, and where a weapon's picture is held.
// A negative item number stands for no weapon.
Point hero_hand_point(const HeroDef& hero, int hand);
Point weapon_handle_point(int item, int handle);

// What the moves are built from: who stands where when the attack starts.
struct AttackerMoves {
    AttackerAnimation animation{};
    CombatantId attacker = 0;
    CombatantId target = 0;  // the first
    Point start;
    Point target_position;
    Point beside_target;
    std::array<Point, 2> weapon_offsets{};  // from the hero's corner, for each frame of a strike
};

// For `battle.attack`. The attacker must have a target.
AttackerMoves plan_attacker_moves(const BattleState& battle, CombatantId attacker);

void emit_approach(const AttackerMoves& moves);
void emit_strike(const AttackerMoves& moves);
void emit_return(const AttackerMoves& moves);

// How far a hero walks forward to strike or cast.
constexpr int step_forward_pixels = 20;

}  // namespace keldrave
