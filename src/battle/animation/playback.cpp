/*
 * Runs an attack's script from the bstack, a few instructions in each tick. An instruction is
 * popped as an opcode followed by its arguments, and playing goes on until one sets `anim_wait` or
 * clears `current_attack`. Movement instructions only store steps in the sprites, which
 * `move_battle_sprites` then carries out. Once the script has ended, the deaths are handled,
 * leftover stack values are dropped and a chained attack may start.
 */
#include "battle/animation/playback.h"

#include <algorithm>
#include <span>

#include "battle/animation/attack_start.h"
#include "battle/animation/script.h"
#include "battle/rules/deaths.h"
#include "battle/rules/inflict.h"
#include "battle/rules/targets.h"
#include "core/audio/sound.h"
#include "core/base/bstack.h"
#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

// Pops in the order in which the writer listed the arguments. The loop fixes that order; separate
// pops written as the arguments of one call could be evaluated in any order.
template <std::size_t count>
std::array<int, count> pop_arguments() {
    std::array<int, count> arguments{};
    for (int& argument : arguments) argument = pop_bstack();
    return arguments;
}

BattleSprite& pop_sprite(BattleState& battle) {
    return battle.sprites[pop_bstack()];
}

// The step size is rounded once, so a move can miss its goal by a few pixels: -30 over 4 steps is
// -7.5, rounded to -8, and ends at -32. The sign of the distance goes into the size, not the
// steps. Zero steps give no move and avoid a division by zero.
SpriteMove move_over(int distance, int steps) {
    return {steps, steps == 0 ? 0 : round_half_even(static_cast<double>(distance) / steps)};
}

// Changes one coordinate only. For right and bottom the far edges are matched: a sprite 16 wide,
// aligned right with one 32 wide at x 100, lands at 116 plus the offset.
void align(BattleSprite& sprite, const BattleSprite& other, SpriteEdge edge, int offset) {
    const Point corner = other.position;
    Point& position = sprite.position;
    switch (edge) {
        case SpriteEdge::top: position.y = corner.y + offset; break;
        case SpriteEdge::right: position.x = corner.x + other.width - sprite.width + offset; break;
        case SpriteEdge::bottom: position.y = other.bottom() - sprite.height + offset; break;
        case SpriteEdge::left: position.x = corner.x + offset; break;
    }
}

void play_end(BattleState& battle) {
    for (const CombatantId hero : hero_ids) show_weakness(battle, hero);
    for (BattleSprite& sprite : std::span(battle.sprites).first(combatant_count)) {
        // An enemy that runs off keeps its place; sending it home would undo its flight.
        if (!sprite.runs_off) sprite.position = sprite.home;
    }
    // This is what stops the loop in `play_attack_script`. `battle.attack` is left as it is,
    // because `chains` still reads it afterwards.
    battle.current_attack.reset();
}

// Only the first four enemies have their places written into the formation.
void play_store_positions(BattleState& battle) {
    for (const CombatantId enemy : std::span(enemy_ids).first<4>()) {
        battle.slot_of(enemy).position = battle.sprites[enemy].position;
    }
    // Ends the script as `play_end` does, but leaves the sprites where they stand.
    battle.current_attack.reset();
}

// Both step counts come before both sizes, as `anim_set_move` writes them. The new moves replace
// whatever was left of the old ones.
void play_set_move(BattleSprite& sprite) {
    const auto [x_steps, y_steps, x_size, y_size] = pop_arguments<4>();
    sprite.x_move = {x_steps, x_size};
    sprite.y_move = {y_steps, y_size};
}

void play_set_position(BattleSprite& sprite) {
    const auto [x, y, mirrored] = pop_arguments<3>();
    sprite.position = {x, y};
    sprite.mirrored = mirrored != 0;
}

// The packed way of drawing follows a script only in the frames of the heroes and the weapon.
void play_set_frame(BattleState& battle) {
    const auto [slot, frame] = pop_arguments<2>();
    BattleSprite& sprite = battle.sprites[slot];
    sprite.frame = frame;
    // If a hero went on walking, `pose_hero` would flip this frame again with the blink.
    sprite.walking = false;
    if (is_hero(slot) || slot == weapon_sprite) sprite.packed_frame = frame;
}

void play_set_mirror(BattleSprite& sprite) {
    sprite.mirrored = pop_bstack() != 0;
}

void play_set_height(BattleSprite& sprite) {
    sprite.altitude = pop_bstack();
}

// The distance is measured from where the sprite stands when the instruction is played, so earlier
// moves, finished or not, are taken into account.
void play_move_to(BattleSprite& sprite) {
    const auto [x, y, x_steps, y_steps] = pop_arguments<4>();
    sprite.x_move = move_over(x - sprite.position.x, x_steps);
    sprite.y_move = move_over(y - sprite.position.y, y_steps);
}

void play_relative_move(BattleSprite& sprite) {
    const auto [dx, dy, x_steps, y_steps] = pop_arguments<4>();
    sprite.x_move = move_over(dx, x_steps);
    sprite.y_move = move_over(dy, y_steps);
}

// A toggle: the first call starts the walk and the second stops it, with the sprite standing in
// both cases.
void play_walk(BattleSprite& sprite) {
    sprite.take_pose(Pose::standing);
    sprite.packed_frame = sprite.frame;
    sprite.walking = !sprite.walking;
}

void play_height_move(BattleSprite& sprite) {
    const auto [steps, size] = pop_arguments<2>();
    sprite.altitude_move = {steps, size};
}

void play_align(BattleState& battle) {
    const auto [slot, other, edge, offset] = pop_arguments<4>();
    align(battle.sprites[slot], battle.sprites[other], static_cast<SpriteEdge>(edge), offset);
}

void play_center(BattleState& battle) {
    const auto [slot, other, dx, dy] = pop_arguments<4>();
    BattleSprite& sprite = battle.sprites[slot];
    const BattleSprite& middle = battle.sprites[other];
    // Rounds the whole sum once, with halves going to the even number: sizes 33 and 16 at corner
    // 100 give 108.5, so 108, while corner 101 gives 109.5, so 110.
    const auto centered = [](int corner, int size, int own_size, int offset) {
        return round_half_even(offset + (size - own_size) / 2.0 + corner);
    };
    sprite.position = {centered(middle.position.x, middle.width, sprite.width, dx),
                       centered(middle.position.y, middle.height, sprite.height, dy)};
}

void play_align_both(BattleState& battle) {
    const auto [slot, other, by_right, by_bottom, dx, dy] = pop_arguments<6>();
    BattleSprite& sprite = battle.sprites[slot];
    align(sprite, battle.sprites[other], by_right != 0 ? SpriteEdge::right : SpriteEdge::left, dx);
    align(sprite, battle.sprites[other], by_bottom != 0 ? SpriteEdge::bottom : SpriteEdge::top, dy);
}

// Each case must pop exactly what its writer in the script pushed, or the next argument would be
// read as an opcode. Where `pop_sprite` is passed to a handler, the slot is popped before the
// handler takes the rest. An unknown opcode does nothing.
void play_instruction(BattleState& battle, CombatantId attacker) {
    switch (static_cast<AnimOpcode>(pop_bstack())) {
        case AnimOpcode::end: play_end(battle); break;
        case AnimOpcode::store_positions: play_store_positions(battle); break;
        case AnimOpcode::inflict: inflict_attack(battle, attacker, pop_bstack()); break;
        case AnimOpcode::sound: play_sound(pop_bstack()); break;
        case AnimOpcode::wait_ticks: battle.anim_wait = pop_bstack(); break;
        case AnimOpcode::wait_moves: battle.anim_wait = wait_for_moves; break;
        case AnimOpcode::appear: pop_sprite(battle).visible = true; break;
        case AnimOpcode::disappear: pop_sprite(battle).visible = false; break;
        case AnimOpcode::set_mirror: play_set_mirror(pop_sprite(battle)); break;
        case AnimOpcode::set_frame: play_set_frame(battle); break;
        case AnimOpcode::walk: play_walk(pop_sprite(battle)); break;
        case AnimOpcode::set_position: play_set_position(pop_sprite(battle)); break;
        case AnimOpcode::set_height: play_set_height(pop_sprite(battle)); break;
        case AnimOpcode::align: play_align(battle); break;
        case AnimOpcode::center: play_center(battle); break;
        case AnimOpcode::align_both: play_align_both(battle); break;
        case AnimOpcode::set_move: play_set_move(pop_sprite(battle)); break;
        case AnimOpcode::height_move: play_height_move(pop_sprite(battle)); break;
        case AnimOpcode::move_to: play_move_to(pop_sprite(battle)); break;
        case AnimOpcode::relative_move: play_relative_move(pop_sprite(battle)); break;
        case AnimOpcode::idle:
        case AnimOpcode::idle_too: break;
    }
}

bool is_moving(const BattleSprite& sprite) {
    return sprite.x_move.steps != 0 || sprite.y_move.steps != 0 || sprite.altitude_move.steps != 0;
}

// A wait of 3 becomes 2, 1 and 0 in the next three ticks, and the script goes on in the tick that
// reaches 0. A wait that is not positive is cleared only when no sprite below `weapon_sprite` has
// steps left.
void count_down_wait(BattleState& battle) {
    if (battle.anim_wait > 0) {
        --battle.anim_wait;
    } else if (std::ranges::none_of(std::span(battle.sprites).first(weapon_sprite), is_moving)) {
        battle.anim_wait = 0;
    }
}

// The chance is rolled only if there is a chained attack at all. Whether the last hit landed
// matters only for attacks with the flag.
bool chains(const AttackData& attack, const Combatant& attacker) {
    return attack.chained_attack > 0 && random_chance(attack.chain_chance) && attacker.is_alive() &&
           (attacker.last_hit_landed || !attack.has(AttackFlag::chains_only_after_hit));
}

void start_chained_attack(BattleState& battle, CombatantId id) {
    const AttackData& finished = battle.attack;
    // Chained attacks are numbered from 1, as 0 means none: 1 leads to record 0.
    const int number = finished.chained_attack - 1;
    const AttackData& next = attack_record(battle, number);
    // A delayed attack is only queued on the combatant, with its countdown; the others begin at
    // once.
    if (next.delay > 0) {
        battle.combatants[id].queued_attack = number;
        battle.combatants[id].attack_delay = next.delay;
    } else {
        begin_attack(battle, id, number);
    }

    const bool aims_alike = next.target_class == finished.target_class &&
                            next.target_setting == finished.target_setting;
    if (!aims_alike && count_living_enemies(battle) > 0) auto_target(battle, id, next);
}

}  // namespace

void play_attack_script(BattleState& battle) {
    if (!battle.current_attack || !battle.attacker) return;
    const CombatantId attacker = *battle.attacker;

    // Must come before the loop, which plays nothing until the wait is 0.
    count_down_wait(battle);
    while (battle.anim_wait == 0 && battle.current_attack) play_instruction(battle, attacker);
    if (battle.current_attack) return;

    end_of_attack(battle);
    // Drops what the script has left above the mark, and keeps what lay on the stack before it.
    discard_bstack_recording(battle.bstack_mark);
    if (chains(battle.attack, battle.combatants[attacker])) start_chained_attack(battle, attacker);
}

}  // namespace keldrave
