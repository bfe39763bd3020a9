/*
 * Writes the attacker's own part of an attack script: the approach, the strike and the way back.
 * `plan_attacker_moves` first gathers positions and weapon offsets into an `AttackerMoves`, and
 * the three emit functions then read only that. They must be called in that order, since each
 * carries on from the place and pose in which the one before left the sprite. Heroes and enemies
 * take separate paths, because heroes have poses and a weapon while enemies mostly just move.
 */
#include "battle/animation/attacker_moves.h"

#include <algorithm>

#include "battle/animation/script.h"
#include "core/base/numbers.h"
#include "data/party/items.h"
#include "party/roster.h"

namespace keldrave {
namespace {

using enum AttackerAnimation;

constexpr int dash_steps = 6;
constexpr int jump_height = 200;
// Falls 10 steps of 20, which is exactly `jump_height`, so the sprite ends on the ground. Change
// one and the other has to follow.
constexpr SpriteMove fall_from_jump{.steps = -10, .step_size = 20};

// The weapon's handle points are stored the other way round from the hero's hands.
Point weapon_offset(const HeroDef& hero, int weapon, int frame) {
    const Point hand = hero_hand_point(hero, frame);
    const Point handle = weapon_handle_point(weapon, 1 - frame);
    return {hand.x - handle.x, hand.y - handle.y};
}

// To the left with -1, and back with 1.
void step_aside(CombatantId hero, int direction) {
    constexpr int steps = 5;
    anim_walk(hero);
    // The sign goes into the number of steps, so both directions cover the same distance and the
    // hero ends where the walk began. `step_forward_pixels` is divided by 5 in whole numbers, so a
    // remainder would be lost.
    anim_set_move(hero, {direction * steps, step_forward_pixels / steps});
    anim_wait_moves();
}

void dash_to(CombatantId attacker, Point goal) {
    anim_move_to(attacker, goal, dash_steps);
    anim_wait_moves();
}

// Takes 3 turns of 2 ticks and ends with the mirroring off, so nothing needs restoring.
void spin_round(CombatantId attacker) {
    for (int turn = 0; turn < 3; ++turn) {
        anim_set_mirror(attacker, true);
        anim_wait_ticks(1);
        anim_set_mirror(attacker, false);
        anim_wait_ticks(1);
    }
}

// Pose, offset and weapon picture have to change together: `frame` selects both the picture and
// the offset worked out for it, 0 for the raised arm and 1 for the blow.
void hold_weapon(const AttackerMoves& moves, Pose pose, int frame) {
    anim_set_frame(moves.attacker, pose);
    anim_align_both(weapon_sprite, moves.attacker, SpriteEdge::left, SpriteEdge::top,
                    moves.weapon_offsets[frame]);
    anim_set_frame(weapon_sprite, frame);
}

// The weapon is put in the hand before it appears, so it does not show up first at an old
// position.
void swing_weapon(const AttackerMoves& moves) {
    anim_set_frame(moves.attacker, Pose::standing);
    anim_wait_ticks(3);
    hold_weapon(moves, Pose::arm_raised, 0);
    anim_appear(weapon_sprite);
    anim_wait_ticks(3);
    hold_weapon(moves, Pose::striking, 1);
}

void cast_spell(CombatantId hero) {
    anim_set_frame(hero, Pose::standing);
    anim_wait_ticks(3);
    anim_set_frame(hero, Pose::casting);
    anim_wait_ticks(3);
}

// Rises 20 steps of 10, to 200, and vanishes there. The hero stays hidden until a `land` attack
// shows the sprite again, falling from the same height.
void jump_as_hero(CombatantId hero) {
    anim_set_frame(hero, Pose::casting);
    anim_relative_move(hero, {-40, 0}, 7, 0);
    anim_height_move(hero, {.steps = 20, .step_size = 10});
    anim_wait_moves();
    anim_disappear(hero);
    anim_set_frame(hero, Pose::standing);
}

// Height, pose and place are all set with no wait between them, so the hero is first seen above
// the target. Aligning the bottom edges brings the feet level with the target's.
void land_as_hero(CombatantId hero, CombatantId target) {
    anim_set_height(hero, jump_height);
    anim_set_frame(hero, Pose::arm_raised);
    anim_appear(hero);
    anim_center(hero, target);
    anim_align(hero, target, SpriteEdge::bottom);
    anim_height_move(hero, fall_from_jump);
    anim_wait_moves();
    // Kept after landing; `hero_return` puts the hero back into the standing pose.
    anim_set_frame(hero, Pose::hurt);
}

void hero_strike(const AttackerMoves& moves) {
    switch (moves.animation) {
        case strike:
        case dash_in:
        case teleport: swing_weapon(moves); break;
        case cast:
        case standing_cast: cast_spell(moves.attacker); break;
        case spin: spin_round(moves.attacker); break;
        case jump: jump_as_hero(moves.attacker); break;
        case land: land_as_hero(moves.attacker, moves.target); break;
        default: break;
    }
}

// A lift of 2 for one tick, which undoes itself, so strikes and spells of enemies need no way
// back.
void hop(CombatantId enemy) {
    anim_set_height(enemy, 2);
    anim_wait_ticks(1);
    anim_set_height(enemy, 0);
}

// Reaches the same 200 as a hero's jump, but in 10 steps of 20, and drifts to the right where
// heroes drift left.
void jump_as_enemy(CombatantId enemy, Point start) {
    anim_move_to(enemy, {start.x + 50, start.y}, 7);
    anim_height_move(enemy, {.steps = 10, .step_size = 20});
    anim_wait_moves();
    anim_disappear(enemy);
}

// Uses the target's position as it was when the moves were planned, where the hero version aligns
// with the target's sprite.
void land_as_enemy(CombatantId enemy, Point spot) {
    anim_set_height(enemy, jump_height);
    anim_appear(enemy);
    anim_set_position(enemy, spot, false);
    anim_height_move(enemy, fall_from_jump);
    anim_wait_moves();
}

// An enemy's `dash_in` has no case here: its approach and return are the whole movement.
void enemy_strike(const AttackerMoves& moves) {
    switch (moves.animation) {
        case strike:
        case cast: hop(moves.attacker); break;
        case spin: spin_round(moves.attacker); break;
        case jump: jump_as_enemy(moves.attacker, moves.start); break;
        case land: land_as_enemy(moves.attacker, moves.target_position); break;
        default: break;
    }
}

// The height is cleared first, so that the dash runs along the ground whatever came before.
void dash_back(const AttackerMoves& moves) {
    anim_set_height(moves.attacker, 0);
    dash_to(moves.attacker, moves.start);
}

// `strike` and `cast` undo the sideways step of the approach, while `dash_in` and `land` run back
// to the start. `standing_cast` never moved, but breaks instead of returning so that it still ends
// in the standing pose.
void hero_return(const AttackerMoves& moves) {
    switch (moves.animation) {
        case strike:
        case cast: step_aside(moves.attacker, 1); break;
        case dash_in:
        case land:
            anim_set_frame(moves.attacker, Pose::standing);
            anim_walk(moves.attacker);
            dash_back(moves);
            break;
        case standing_cast: break;
        default: return;
    }
    anim_set_frame(moves.attacker, Pose::standing);
}

}  // namespace

Point hero_hand_point(const HeroDef& hero, int hand) {
    return hero.hand_points[hand];
}

// A negative item means an empty hand and gives the point (0, 0), without loading any item data.
Point weapon_handle_point(int item, int handle) {
    return item < 0 ? Point{} : loaditemdata(item).handle_points[handle];
}

// The target list must not be empty, as its first entry is read. Positions are copied now, so
// `start` still holds the old place after the attacker has moved.
AttackerMoves plan_attacker_moves(const BattleState& battle, CombatantId attacker) {
    const CombatantId target = battle.target_lists[attacker].front();
    const BattleSprite& own = battle.sprites[attacker];
    const BattleSprite& other = battle.sprites[target];
    // An animation value below `strike` counts as `strike`. Heroes stand to the right of the
    // target and enemies to the left: for a target at x = 100 that is 32 wide, x is 132 or 68. The
    // attacker's bottom edge comes 2 pixels below the target's, so a bottom of 120 and a height of
    // 40 give y = 82.
    AttackerMoves moves{
        .animation = std::max(battle.attack.attacker_animation, strike),
        .attacker = attacker,
        .target = target,
        .start = own.position,
        .target_position = other.position,
        .beside_target = {other.position.x + (is_hero(attacker) ? other.width : -other.width),
                          other.bottom() - own.height + 2},
    };
    if (is_hero(attacker)) {
        const HeroDef& hero = battle.heroes[attacker].definition;
        // Equipment is stored as the item number plus one. A stored 5 is item 4, and 0, for no
        // weapon, becomes -1, which `weapon_handle_point` accepts.
        const int weapon = saturating_sub(equipment[attacker][weapon_slot], 1);
        moves.weapon_offsets = {weapon_offset(hero, weapon, 0), weapon_offset(hero, weapon, 1)};
    }
    return moves;
}

// `land` is left out because the landing itself sets the position. For the first four animations
// only heroes step forward; an enemy starts from where it stands.
void emit_approach(const AttackerMoves& moves) {
    switch (moves.animation) {
        case strike:
        case cast:
        case spin:
        case jump:
            if (is_hero(moves.attacker)) step_aside(moves.attacker, -1);
            break;
        case dash_in:
            anim_walk(moves.attacker);
            dash_to(moves.attacker, moves.beside_target);
            break;
        case teleport: anim_set_position(moves.attacker, moves.beside_target, false); break;
        default: break;
    }
}

void emit_strike(const AttackerMoves& moves) {
    if (is_hero(moves.attacker)) {
        hero_strike(moves);
    } else {
        enemy_strike(moves);
    }
}

// Only enemies that ran or dropped onto the target have a way back to cover.
void emit_return(const AttackerMoves& moves) {
    if (is_hero(moves.attacker)) {
        hero_return(moves);
    } else if (moves.animation == dash_in || moves.animation == land) {
        dash_back(moves);
    }
}

}  // namespace keldrave
