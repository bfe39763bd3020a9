/*
 * Loads the pictures of heroes, enemies, attacks and weapons and hands them to the battle's
 * sprites. Each of these loaders works out a type, a picture number, a palette and a row;
 * load_picture then fetches the unpacked and the packed form, and give_picture stores them in the
 * sprite along with its size. The separate rows keep the packed pictures from overwriting each
 * other on the page they share. The backdrop goes to a page of its own.
 */
#include "battle/state/pictures.h"

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/video/packed_sprite.h"
#include "core/video/page_file.h"
#include "data/color/palettes.h"
#include "party/roster.h"

namespace keldrave {
namespace {

// How the rows of the packed pictures' page are shared out.
constexpr int rows_per_hero = 16;
constexpr int first_enemy_row = 64;
// Eight enemies fill rows 64 to 143, and the attack follows at 64 + 8 * 10 = 144. A larger share
// for each would run into it.
constexpr int rows_per_enemy = 10;
constexpr int attack_row = 144;
constexpr int weapon_row = 156;

BattlePicture load_picture(SpriteType type, int picture, int palette, int packed_row) {
    load_sprite_record(type, picture, packed_picture_page, packed_row);
    return {.frames = load_sprite_frames(type, picture),
            .palette = load_palette16(palette, type, picture),
            .packed_row = packed_row,
            .packed_palette = read_palette16_slot(palette, type, picture)};
}

// The size comes from the type, so it is set even when the frames are null. The frame goes back to
// 0, so a pose has to be taken after this.
void give_picture(BattleState& battle, SpriteSlot slot, SpriteType type,
                  const BattlePicture& picture) {
    BattleSprite& sprite = battle.sprites[slot];
    sprite.picture = picture;
    sprite.width = sprite_format(type).width;
    sprite.height = sprite_format(type).height;
    sprite.frame = 0;
    if (!picture.palette) debug_log("Failed to load palette (#{})", slot);
}

}  // namespace

void load_battle_backdrop(BattleState& battle, int backdrop) {
    battle.backdrop_frame = backdrop;
    loadpage(backdrop_file(), backdrop, battle_backdrop_page);
}

void load_hero_picture(BattleState& battle, CombatantId hero) {
    constexpr SpriteType type = SpriteType::hero;
    const int number = party_stats[hero][HeroValue::battle_picture];
    const BattlePicture picture = load_picture(
        type, number, party_stats[hero][HeroValue::battle_palette], hero * rows_per_hero);
    if (!picture.frames) {
        debug_log("Couldn't load hero sprite: {}#{}", sprite_file(type).string(), number);
    }
    give_picture(battle, hero, type, picture);
}

void load_weapon_picture(BattleState& battle, CombatantId hero) {
    constexpr SpriteType type = SpriteType::weapon;
    const int number = party_stats[hero][HeroValue::weapon_picture];
    // One row and one sprite serve all the heroes, so the weapon loaded last takes the place of
    // the one before.
    const BattlePicture picture =
        load_picture(type, number, party_stats[hero][HeroValue::weapon_palette], weapon_row);
    if (!picture.frames) {
        debug_log("Could not load weapon sprite: {}#{}", sprite_file(type).string(), number);
    }
    give_picture(battle, weapon_sprite, type, picture);
}

void load_enemy_picture(BattleState& battle, CombatantId enemy) {
    constexpr std::array types{SpriteType::small_enemy, SpriteType::medium_enemy,
                               SpriteType::large_enemy};
    const EnemyData& record = battle.combatants[enemy].record;
    // The size serves as an index here, so it is clamped to stay within the three types.
    const SpriteType type = types[clamp(to_int(record.size), 0, to_int(EnemySize::large))];
    const int formation_slot = enemy - first_enemy;
    // Formation slot 3, for instance, is packed from row 64 + 3 * 10 = 94 on.
    const BattlePicture picture = load_picture(type, record.picture, record.palette,
                                               first_enemy_row + formation_slot * rows_per_enemy);
    if (!picture.frames) debug_log("Failed to load enemy sprite (#{})", formation_slot);
    give_picture(battle, enemy, type, picture);
}

void load_attack_pictures(BattleState& battle) {
    constexpr SpriteType type = SpriteType::attack;
    // Loaded once, before the loop, and then given to each of the sprites in slots 12 to 23.
    const BattlePicture picture =
        load_picture(type, battle.attack.picture, battle.attack.palette, attack_row);
    for (SpriteSlot slot = first_attack_sprite; slot < weapon_sprite; ++slot) {
        if (!picture.frames) debug_log("Failed to load attack sprites (#{})", slot);
        give_picture(battle, slot, type, picture);
    }
}

}  // namespace keldrave
