// The things that move on the battle's screen: the combatants, the attack's sprites and the weapon.
#pragma once

#include "core/base/geometry.h"
#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"

namespace keldrave {

// 0..11 are the sprites of the combatants with those numbers.
using SpriteSlot = int;
constexpr SpriteSlot first_attack_sprite = 12;
constexpr int attack_sprite_count = 12;
constexpr SpriteSlot weapon_sprite = first_attack_sprite + attack_sprite_count;
constexpr int battle_sprite_count = weapon_sprite + 1;

// Pixels a tick, for an enemy that flees instead of dying.
constexpr int run_off_speed = 10;

// The frames of a hero's picture. Every other sprite rests in its first frame, too.
enum class Pose { standing, stepping, arm_raised, striking, casting, hurt, weak, dead };

// A sprite set with its colours. It is kept twice: unpacked for the usual way of drawing, and
// packed in a page for the way that a debug key switches to.
struct BattlePicture {
    SharedSprites frames;  // either is null when its lump lacks it
    SharedPalette palette;
    int packed_row = 0;
    Palette16 packed_palette{};
};

// Travel along one axis. Each tick moves by `step_size`, backwards while `steps` is negative.
struct SpriteMove {
    int steps = 0;
    int step_size = 0;
};

struct BattleSprite {
    Point home;
    Point position;    // of the top left corner, when it stands on the ground
    int altitude = 0;  // it is drawn this much higher
    int width = 0;
    int height = 0;
    SpriteMove x_move;
    SpriteMove y_move;
    SpriteMove altitude_move;

    BattlePicture picture;
    int frame = 0;
    int packed_frame = 0;    // shown by the packed way of drawing: only scripts change it
    int cycle_position = 0;  // of an attack sprite, within the attack's frame cycle
    bool mirrored = false;
    bool walking = false;  // a hero's legs are moving

    // Only a visible combatant can be aimed at, but one that is still vanishing is drawn as well.
    // A dead hero never finishes vanishing.
    bool visible = false;
    int vanish_countdown = 0;
    bool runs_off = false;  // a dying enemy that leaves the screen instead of dissolving

    Point center() const { return {position.x + width / 2, position.y + height / 2}; }
    int bottom() const { return position.y + height; }
    bool is_vanishing() const { return vanish_countdown > 0; }
    void take_pose(Pose pose) { frame = static_cast<int>(pose); }
};

}  // namespace keldrave
