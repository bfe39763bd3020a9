/*
 * Paints the battle's sprites in order of depth and then the damage texts, so that no sprite hides
 * a number. Each sprite goes through one of two paths, chosen by a switch that is kept outside the
 * battle state: ready frames, which can also be mirrored and dissolved, or packed pictures, which
 * are fetched anew at each drawing.
 */
#include "battle/display/sprite_drawing.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "battle/rules/deaths.h"
#include "battle/state/pictures.h"
#include "core/base/numbers.h"
#include "core/video/packed_sprite.h"
#include "core/video/sprite_effects.h"
#include "core/video/text.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

bool draws_packed = false;

std::array<SpriteSlot, battle_sprite_count> back_to_front(const BattleState& battle) {
    std::array<SpriteSlot, battle_sprite_count> order{};
    std::iota(order.begin(), order.end(), 0);
    // A sprite whose bottom is lower on the screen is drawn later and covers those behind it. The
    // slot settles ties, as the sort itself promises no order for equals: bottoms of 100, 90 and
    // 100 give the order 1, 0, 2.
    std::ranges::sort(
        order, {}, [&](SpriteSlot slot) { return std::pair(battle.sprites[slot].bottom(), slot); });
    return order;
}

SpriteFrame dissolved(const BattleState& battle, CombatantId enemy, SpriteFrame frame) {
    const int style_plus_1 = battle.combatants[enemy].record.dissolve_style;
    // The record counts styles from 1 and keeps 0 for the game's default, so 3 means style 2. The
    // default is not shifted.
    const int style = style_plus_1 != 0 ? style_plus_1 - 1 : gen[Gen::default_dissolve];
    const int total = dissolve_ticks(battle, enemy);
    // The countdown runs down while the effect needs the time gone by: 20 left of 30 is tick 10.
    return dissolve_sprite(std::move(frame), total, total - battle.sprites[enemy].vanish_countdown,
                           static_cast<DissolveStyle>(style));
}

void draw_unpacked(const BattleState& battle, SpriteSlot slot) {
    const BattleSprite& sprite = battle.sprites[slot];
    const BattlePicture& picture = sprite.picture;
    if (!picture.frames || !picture.palette) return;

    const SpriteSet& frames = *picture.frames;
    // A frame number outside the set falls back to frame 0.
    const SpriteFrame* frame = &frames[is_index(sprite.frame, frames) ? sprite.frame : 0];
    SpriteFrame changed;
    if (sprite.mirrored) {
        changed = flip_sprite_horizontal(*frame);
        frame = &changed;
    }
    // Mirroring comes first, so the effect works on the picture as it is seen. The enemy test also
    // guards the lookup in dissolved, since a sprite slot need not be a combatant.
    if (sprite.is_vanishing() && is_enemy(slot) && !sprite.runs_off) {
        changed = dissolved(battle, slot, *frame);
        frame = &changed;
    }
    draw_sprite(frame, picture.palette.get(), sprite.position.x,
                sprite.position.y - sprite.altitude);
}

void draw_packed(const BattleSprite& sprite) {
    // Each frame takes half as many units as it has pixels: frame 2 of a 32 by 40 sprite starts
    // 1280 after the start of its picture.
    const PackedSprite packed = fetch_packed_sprite(
        sprite.packed_frame * sprite.width * sprite.height / 2, sprite.picture.packed_row,
        sprite.width, sprite.height, packed_picture_page);
    const auto draw = sprite.mirrored ? draw_packed_sprite_mirrored : draw_packed_sprite;
    draw(packed, sprite.picture.packed_palette, sprite.position.x,
         sprite.position.y - sprite.altitude, draw_page, Opacity::transparent);
}

void draw_damage_text(DamageText& shown) {
    if (shown.ticks <= 0) return;
    print_text_outlined(shown.text, shown.position.x - text_width(shown.text) / 2, shown.position.y,
                        shown.color);
    shown.position.y -= 2;
    // The colour is reset when the text runs out, so a special colour lasts for one text only.
    if (--shown.ticks == 0) shown.color = DamageText::usual_color;
}

}  // namespace

void draw_battle_sprites(BattleState& battle) {
    for (const SpriteSlot slot : back_to_front(battle)) {
        const BattleSprite& sprite = battle.sprites[slot];
        // A vanishing sprite is drawn even if it is no longer marked visible.
        if (!sprite.visible && !sprite.is_vanishing()) continue;
        if (draws_packed) {
            draw_packed(sprite);
        } else {
            draw_unpacked(battle, slot);
        }
    }
    for (Combatant& combatant : battle.combatants) draw_damage_text(combatant.damage_text);
}

void toggle_packed_drawing() {
    draws_packed = !draws_packed;
}

void stop_packed_drawing() {
    draws_packed = false;
}

}  // namespace keldrave
