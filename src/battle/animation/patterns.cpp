#include "battle/animation/patterns.h"

#include <vector>

#include "battle/animation/attacker_moves.h"
#include "battle/animation/script.h"
#include "core/base/random.h"

namespace keldrave {
namespace {

using enum AnimationPattern;

// Which writer draws each pattern, and the shared steps that it takes. A change to a shared step
// changes every pattern in its row, so check them all against their pictures:
//
//   pattern                          writer            shared steps
//   normal, drop, scatter,           hit_on_the_spot   place_on_targets (once, before the hits),
//     ring with several targets                          hit_all, hide_sprites_and_recover
//   ring with one target             closing_ring_hit  let_sprites_arrive, hide_first_sprites,
//                                                        recover
//   projectile, reverse projectile,  projectile_hit    let_sprites_arrive,
//     meteor                                             hide_sprites_and_recover
//   drive-by                         drive_by_hit      hit, hide_sprites_and_recover
//   wave                             wave_hit          hit_all, hide_first_sprites, recover
//   sequential projectile            sequential_hit    hit, recover
//   none                             unseen_hit        none: its sound comes once, before the hits
//
// `let_sprites_arrive` itself makes the sound, lowers the weapon and hits all. `hit_on_the_spot`
// and `projectile_hit` tell their patterns apart inside, by `scene.attack.pattern`; every other
// writer draws one pattern only. After the last hit, every pattern but none and sequential
// projectile stands its targets up again.

constexpr int off_screen_left = -50;
constexpr int off_screen_right = screen_width;
constexpr int middle_y = 100;
constexpr int sky_height = 180;

// One target, with the attack sprite that is meant for it.
struct Mark {
    CombatantId target = 0;
    SpriteSlot sprite = 0;
    Point spot;  // where that sprite covers it
    int width = 0;

    // A point of the ring that goes round it, in widths of the target.
    Point beside(int dx, int dy) const { return {spot.x + dx * width, spot.y + dy * width}; }
};

struct Scene {
    const AttackData& attack;
    AttackerMoves moves;
    std::vector<Mark> marks;
    int direction = 0;  // in which the attack travels: -1 from the heroes, 1 from the enemies

    int entry_x() const { return direction < 0 ? off_screen_right : off_screen_left; }
    int exit_x() const { return direction < 0 ? off_screen_left : off_screen_right; }
    Point muzzle() const { return {moves.start.x + 50 * direction, moves.start.y}; }

    // Only the patterns that ask for the second one heed the attack's flag.
    bool from_enemy() const { return direction > 0; }
    bool mirrored() const { return from_enemy() && !attack.has(AttackFlag::never_mirrored); }
};

Scene set_scene(const BattleState& battle, CombatantId attacker) {
    constexpr int rise_above_feet = 48;

    Scene scene{.attack = battle.attack,
                .moves = plan_attacker_moves(battle, attacker),
                .direction = is_hero(attacker) ? -1 : 1};
    const bool steps_forward =
        is_hero(attacker) && scene.moves.animation != AttackerAnimation::standing_cast;
    SpriteSlot sprite = first_attack_sprite;
    for (const CombatantId target : battle.target_lists[attacker]) {
        const BattleSprite& shape = battle.sprites[target];
        const int shift = target == attacker && steps_forward ? -step_forward_pixels : 0;
        const Point spot{shape.position.x + shift, shape.bottom() - rise_above_feet};
        scene.marks.push_back({target, sprite++, spot, shape.width});
    }
    return scene;
}

void make_sound(const Scene& scene) {
    if (scene.attack.sound > 0) anim_sound(scene.attack.sound - 1);
}

void lower_weapon(const Scene& scene) {
    anim_disappear(weapon_sprite);
    anim_set_frame(scene.moves.attacker, Pose::standing);
}

// Away from the middle of the screen with 1, and back with -1.
void recoil(CombatantId target, int direction) {
    anim_set_move(target, {.steps = (is_hero(target) ? 3 : -3) * direction, .step_size = 2});
}

void hit(const Scene& scene, const Mark& mark) {
    anim_inflict(mark.target);
    recoil(mark.target, 1);
    if (is_hero(mark.target)) {
        anim_set_frame(mark.target,
                       scene.attack.has(AttackFlag::heals) ? Pose::arm_raised : Pose::hurt);
    }
}

void hit_all(const Scene& scene) {
    for (const Mark& mark : scene.marks) hit(scene, mark);
}

void recover(const Mark& mark) {
    recoil(mark.target, -1);
    anim_set_frame(mark.target, Pose::standing);
}

void hide_sprites_and_recover(const Scene& scene) {
    for (const Mark& mark : scene.marks) {
        anim_disappear(mark.sprite);
        recover(mark);
    }
}

void hide_first_sprites(int count) {
    for (int i = 0; i < count; ++i) anim_disappear(first_attack_sprite + i);
}

// The end of a hit whose sprites have just been sent on their way.
void let_sprites_arrive(const Scene& scene) {
    make_sound(scene);
    anim_wait_ticks(8);
    lower_weapon(scene);
    hit_all(scene);
    anim_wait_ticks(3);
}

void unseen_hit(const Scene& scene) {
    emit_strike(scene.moves);
    for (const Mark& mark : scene.marks) anim_inflict(mark.target);
    anim_disappear(weapon_sprite);
}

// Done once, so a second drop or scatter goes on from where the first has left its sprite.
void place_on_targets(const Scene& scene) {
    const AnimationPattern pattern = scene.attack.pattern;
    for (const Mark& mark : scene.marks) {
        anim_set_position(mark.sprite, pattern == ring ? mark.beside(0, -1) : mark.spot,
                          scene.from_enemy());
        if (pattern == drop) anim_set_height(mark.sprite, sky_height);
    }
}

Point random_place() {
    const int y = random_below(150);
    return {random_below(270), y};
}

void finish_circling(const Scene& scene) {
    for (const Point corner : {Point{0, 1}, Point{1, 0}, Point{0, -1}}) {
        for (const Mark& mark : scene.marks) {
            anim_move_to(mark.sprite, mark.beside(corner.x, corner.y), 3);
        }
        anim_wait_moves();
    }
}

// Normal, drop, scatter, and a ring round each of several targets.
void hit_on_the_spot(const Scene& scene) {
    const AnimationPattern pattern = scene.attack.pattern;
    emit_strike(scene.moves);
    for (const Mark& mark : scene.marks) {
        anim_appear(mark.sprite);
        if (pattern == ring) anim_move_to(mark.sprite, mark.beside(-1, 0), 3);
        if (pattern == drop) anim_height_move(mark.sprite, {.steps = -10, .step_size = 20});
        if (pattern == scatter) anim_move_to(mark.sprite, random_place(), 6);
    }
    anim_wait_ticks(2);
    if (pattern == drop) anim_wait_ticks(3);
    lower_weapon(scene);
    if (pattern == ring) finish_circling(scene);
    make_sound(scene);
    hit_all(scene);
    if (pattern != ring) anim_wait_ticks(3);
    hide_sprites_and_recover(scene);
    anim_wait_ticks(2);
}

void sequential_hit(const Scene& scene) {
    constexpr SpriteSlot sprite = first_attack_sprite;
    constexpr int steps = 5;

    emit_strike(scene.moves);
    anim_set_position(sprite, scene.muzzle(), scene.mirrored());
    anim_appear(sprite);
    make_sound(scene);
    for (const Mark& mark : scene.marks) {
        anim_move_to(sprite, mark.spot, steps);
        anim_wait_moves();
        hit(scene, mark);
        anim_wait_ticks(3);
        recover(mark);
        if (mark.target == scene.moves.target) anim_disappear(weapon_sprite);
    }
    anim_move_to(sprite, {scene.exit_x(), middle_y}, steps);
    anim_wait_moves();
    anim_disappear(sprite);
}

Point launch_point(const Scene& scene, const Mark& mark) {
    switch (scene.attack.pattern) {
        case reverse_projectile: return mark.spot;
        case meteor: return {scene.entry_x(), middle_y};
        default: return scene.muzzle();
    }
}

// Projectile, reverse projectile and meteor.
void projectile_hit(const Scene& scene) {
    const AnimationPattern pattern = scene.attack.pattern;
    for (const Mark& mark : scene.marks) {
        anim_set_position(mark.sprite, launch_point(scene, mark), scene.mirrored());
        if (pattern == meteor) anim_set_height(mark.sprite, sky_height);
    }
    emit_strike(scene.moves);
    for (const Mark& mark : scene.marks) {
        anim_appear(mark.sprite);
        anim_move_to(mark.sprite, pattern == reverse_projectile ? scene.muzzle() : mark.spot, 6);
        if (pattern == meteor) anim_height_move(mark.sprite, {.steps = -6, .step_size = 30});
    }
    let_sprites_arrive(scene);
    hide_sprites_and_recover(scene);
    anim_wait_ticks(3);
}

void drive_by_hit(const Scene& scene) {
    for (const Mark& mark : scene.marks) {
        anim_set_position(mark.sprite, {scene.entry_x(), mark.spot.y}, scene.mirrored());
    }
    emit_strike(scene.moves);
    for (const Mark& mark : scene.marks) {
        anim_appear(mark.sprite);
        anim_move_to(mark.sprite, mark.spot, 8);
    }
    make_sound(scene);
    anim_wait_ticks(4);
    lower_weapon(scene);
    anim_wait_moves();
    for (const Mark& mark : scene.marks) {
        hit(scene, mark);
        anim_move_to(mark.sprite, {scene.exit_x(), mark.spot.y}, 5, 7);
    }
    anim_wait_moves();
    hide_sprites_and_recover(scene);
    anim_wait_ticks(3);
}

// Eight sprites close in on the only target.
void closing_ring_hit(const Scene& scene) {
    constexpr int count = 8;
    constexpr std::array<Point, count> offsets{
        {{0, -50}, {30, -30}, {50, 0}, {30, 30}, {0, 50}, {-30, 30}, {-50, 0}, {-30, -30}}};

    const Mark& mark = scene.marks.front();
    for (int i = 0; i < count; ++i) {
        const Point start{mark.spot.x + offsets[i].x, mark.spot.y + offsets[i].y};
        anim_set_position(first_attack_sprite + i, start, scene.mirrored());
    }
    emit_strike(scene.moves);
    for (int i = 0; i < count; ++i) {
        anim_appear(first_attack_sprite + i);
        anim_move_to(first_attack_sprite + i, mark.spot, 4);
    }
    let_sprites_arrive(scene);
    hide_first_sprites(count);
    recover(mark);
    anim_wait_ticks(3);
}

void wave_hit(const Scene& scene) {
    const bool in_one_line =
        scene.marks.size() == 1 && scene.attack.target_setting != TargetSetting::all;
    for (int i = 0; i < attack_sprite_count; ++i) {
        const int y = in_one_line ? scene.marks.front().spot.y : i * 15;
        anim_set_position(first_attack_sprite + i, {scene.entry_x(), y}, scene.from_enemy());
    }
    emit_strike(scene.moves);
    make_sound(scene);
    for (int i = 0; i < attack_sprite_count; ++i) {
        anim_appear(first_attack_sprite + i);
        anim_set_move(first_attack_sprite + i, {.steps = 24 * scene.direction, .step_size = 16});
        anim_wait_ticks(1);
    }
    anim_wait_ticks(15);
    lower_weapon(scene);
    hit_all(scene);
    anim_wait_moves();
    hide_first_sprites(attack_sprite_count);
    for (const Mark& mark : scene.marks) recover(mark);
    anim_wait_ticks(2);
}

using HitEmitter = void (*)(const Scene&);

HitEmitter hit_emitter_for(const Scene& scene) {
    switch (scene.attack.pattern) {
        case normal:
        case drop:
        case scatter: return hit_on_the_spot;
        case ring: return scene.marks.size() == 1 ? closing_ring_hit : hit_on_the_spot;
        case projectile:
        case reverse_projectile:
        case meteor: return projectile_hit;
        case wave: return wave_hit;
        case sequential_projectile: return sequential_hit;
        case drive_by: return drive_by_hit;
        case none: return unseen_hit;
    }
    return nullptr;
}

}  // namespace

void emit_attack_script(const BattleState& battle, CombatantId attacker, int hits) {
    const Scene scene = set_scene(battle, attacker);
    const AnimationPattern pattern = scene.attack.pattern;
    const HitEmitter emit_hit = hit_emitter_for(scene);
    if (!emit_hit) return;

    if (emit_hit == hit_on_the_spot) place_on_targets(scene);
    emit_approach(scene.moves);
    if (pattern == none) make_sound(scene);
    for (int done = 0; done < hits; ++done) emit_hit(scene);
    emit_return(scene.moves);
    if (pattern != none && pattern != sequential_projectile) {
        for (const Mark& mark : scene.marks) anim_set_frame(mark.target, Pose::standing);
    }
    anim_end();
}

}  // namespace keldrave
