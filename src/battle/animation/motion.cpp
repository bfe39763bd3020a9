/*
 * Advances the battle's sprites by one tick: heroes are posed, slots below `weapon_sprite` take
 * one step of their stored moves, then attack sprites change frame and vanishing combatants go
 * further. A script only stores the moves; the steps taken here count them down, and that is what
 * lets a script's wait for moves end.
 */
#include "battle/animation/motion.h"

#include <span>

#include "battle/state/pictures.h"
#include "core/base/numbers.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

void pose_hero(BattleState& battle, CombatantId hero) {
    BattleSprite& sprite = battle.sprites[hero];
    if (sprite.walking) sprite.frame ^= to_int(battle.blink);
    // The attacker is left out, so a frame that its script has set is kept.
    if (battle.attacker != hero) show_weakness(battle, hero);
    if (battle.is_celebrating() && battle.combatants[hero].is_alive() &&
        battle.blink == Blink::off) {
        sprite.take_pose(sprite.frame == to_int(Pose::standing) ? Pose::arm_raised
                                                                : Pose::standing);
    }
}

// The sign of `steps` gives the direction and its size the ticks left: -3 steps of 2 change the
// coordinate by -2 three times, -6 in all.
void take_step(int& coordinate, SpriteMove& move) {
    const int direction = sign_of(move.steps);
    coordinate += direction * move.step_size;
    move.steps -= direction;
}

// Advances before it reads, so position 0 yields entry 1 first. The modulo also brings back a
// position left by a longer cycle: 7 in a cycle of six gives 2.
int next_in(std::span<const int> cycle, int& position) {
    position = (position + 1) % static_cast<int>(cycle.size());
    return cycle[position];
}

int next_attack_frame(FrameCycle cycle, int& position) {
    switch (cycle) {
        case FrameCycle::forward: return next_in(std::array{0, 0, 1, 1, 2, 2}, position);
        case FrameCycle::backward: return next_in(std::array{2, 2, 1, 1, 0, 0}, position);
        case FrameCycle::back_and_forth:
            return next_in(std::array{0, 0, 1, 1, 2, 2, 1, 1}, position);
        case FrameCycle::random: return random_below(3);
    }
    return 0;
}

// The packed picture has no dissolve styles: it just loses pixels. The unpacked one is left whole.
void erode_packed_picture(const BattleSprite& sprite) {
    const auto bytes = std::span(video_pages[packed_picture_page])
                           .subspan(pixel_index(0, sprite.picture.packed_row));
    // Two pixels share a byte, the even one in the high half: pixel 5 clears the low half of byte
    // 2. A width of 32 gives 17 draws, which may repeat a pixel.
    for (int lost = 0; lost <= sprite.width / 2; ++lost) {
        const int pixel = random_below(sprite.width * sprite.height);
        bytes[pixel / 2] &= pixel % 2 == 0 ? 0x0f : 0xf0;
    }
}

void vanish_further(BattleSprite& enemy) {
    if (enemy.runs_off) {
        enemy.position.x -= run_off_speed;
        enemy.mirrored = true;
    } else {
        erode_packed_picture(enemy);
    }
    if (--enemy.vanish_countdown == 0) enemy.visible = false;
}

}  // namespace

void move_battle_sprites(BattleState& battle) {
    for (const CombatantId hero : hero_ids) pose_hero(battle, hero);

    for (BattleSprite& sprite : std::span(battle.sprites).first(weapon_sprite)) {
        take_step(sprite.position.x, sprite.x_move);
        take_step(sprite.position.y, sprite.y_move);
        take_step(sprite.altitude, sprite.altitude_move);
    }

    for (CombatantId id = 0; id < combatant_count; ++id) {
        BattleSprite& effect = battle.sprites[first_attack_sprite + id];
        if (effect.visible) {
            effect.frame = next_attack_frame(battle.attack.frame_cycle, effect.cycle_position);
        }
        BattleSprite& sprite = battle.sprites[id];
        if (!sprite.is_vanishing()) continue;
        if (is_hero(id)) {
            // Set after `pose_hero` has run, so the dead pose wins in this tick.
            sprite.take_pose(Pose::dead);
        } else {
            vanish_further(sprite);
        }
    }
}

}  // namespace keldrave
