#include "battle/set_up.h"

#include <algorithm>
#include <array>

#include "battle/display/hud.h"
#include "battle/menus/hero_menus.h"
#include "battle/rules/costs.h"
#include "battle/rules/deaths.h"
#include "battle/rules/enemy_choice.h"
#include "battle/rules/spawning.h"
#include "battle/state/pictures.h"
#include "core/audio/music.h"
#include "core/backend/clock.h"
#include "core/base/bstack.h"
#include "core/base/random.h"
#include "party/roster.h"
#include "party/rules/equipment.h"

namespace keldrave {
namespace {

void set_up_statuses(BattleState& battle) {
    constexpr int accumulator_range = 2000;

    for (Combatant& combatant : battle.combatants) {
        for (const Stat status : statuses) {
            combatant.stats.current[status] = combatant.stats.maximum[status] = status_maximum;
        }
        combatant.poison_accumulator = random_below(accumulator_range);
        combatant.regen_accumulator = random_below(accumulator_range);
    }
    battle.status_clock = clock_seconds();
    choose_status_marks();
}

void start_music(BattleState& battle) {
    battle.saved_song = current_song;
    if (battle.formation.music == 0) fade_music_volume(0);
    if (battle.formation.music > 0) change_song(battle.formation.music - 1);
}

void place_hero(BattleState& battle, CombatantId id) {
    const Point home{240 + 8 * id, 82 + 20 * id};
    BattleSprite& sprite = battle.sprites[id];
    sprite = {.home = home, .position = home, .visible = true};
    load_hero_picture(battle, id);

    show_weakness(battle, id);
    if (battle.combatants[id].is_dead()) {
        sprite.vanish_countdown = 1;
        sprite.take_pose(Pose::dead);
    }
}

void load_hero(BattleState& battle, CombatantId id) {
    Combatant& hero = battle.combatants[id];
    hero.name = hero_names[id];
    hero.bits = hero_bits_with_equipment(id);
    std::copy_n(party_stats[id].current.begin(), stat_count, hero.stats.current.begin());
    std::copy_n(party_stats[id].maximum.begin(), stat_count, hero.stats.maximum.begin());

    battle.heroes[id].definition = load_hero_data(hero_in_slot(id));
    battle.heroes[id].hp_bar_width = initial_hp_bar_width(hero.stats);
    build_hero_menu(battle, id);
    place_hero(battle, id);
}

// An enemy's meter fills only by its speed, and when it is full the enemy needs an attack to
// choose.
bool can_ever_act(const Combatant& enemy) {
    constexpr std::array lists{EnemyAttackList::normal, EnemyAttackList::desperation,
                               EnemyAttackList::alone};
    const auto has_any = [&](EnemyAttackList list) {
        return has_enemy_attacks(enemy.record, list) > 0;
    };
    return enemy.is_alive() && enemy.stats.current[Stat::speed] > 0 &&
           std::ranges::any_of(lists, has_any);
}

// A hero who comes in without HP lies on the field, and an enemy's attack on it ends the battle
// when it is over. When nobody can act, nothing would, and the party has lost at once. So it has
// where no hero is on the field at all, since an enemy's attack would then find nobody to hit.
bool can_anyone_ever_act(const BattleState& battle) {
    const auto is_alive = [&](CombatantId id) { return battle.combatants[id].is_alive(); };
    const auto is_on_field = [&](CombatantId id) { return battle.sprites[id].visible; };
    const auto can_act = [&](CombatantId id) { return can_ever_act(battle.combatants[id]); };
    return std::ranges::any_of(hero_ids, is_alive) ||
           (std::ranges::any_of(hero_ids, is_on_field) && std::ranges::any_of(enemy_ids, can_act));
}

}  // namespace

void set_up_battle(BattleState& battle, int formation) {
    battle.bstack_mark = bstack_size();
    mark_usable_items(battle);
    set_up_statuses(battle);

    battle.formation = load_formation(formation);
    start_music(battle);
    for (const PartySlot slot : active_hero_slots()) load_hero(battle, slot);
    for (int slot = 0; slot < formation_slot_count; ++slot) load_enemy_slot(battle, slot);
    for (Combatant& combatant : battle.combatants) {
        combatant.ready_meter = random_below(full_ready_meter / 2);
    }
    load_battle_backdrop(battle, battle.formation.backdrop);

    kill_bossless_at_start(battle);
    check_enemies_beaten(battle);
    if (battle.battle_outcome == BattleOutcome::undecided && !can_anyone_ever_act(battle)) {
        battle.battle_outcome = BattleOutcome::lost;
    }
}

}  // namespace keldrave
