/*
 * Moves gold, experience and items from enemy records to the party. A stolen item goes into the
 * inventory at once, while collect_rewards sums up what fallen enemies leave until pay_rewards
 * hands out gold and experience. HP and MP live in the battle's own copy of the stats, and
 * write_back_battle_stats carries them to the party.
 */
#include "battle/rules/loot.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/levels.h"

namespace keldrave {
namespace {

constexpr int max_victory_gold = 1'000'000'000;
// Limits the number of different items, not how many there are of one.
constexpr int max_found_items = 17;
constexpr int steal_caption_ticks = 40;

// The rare item is tried only after the common one fails. If each succeeds half of the time, the
// common one comes in a half of all cases and the rare one in a quarter. The second random number
// is drawn only in that case.
std::optional<int> pick_loot(const EnemyLoot& loot) {
    if (random_chance(loot.chance)) return loot.item;
    if (random_chance(loot.rare_chance)) return loot.rare_item;
    return std::nullopt;
}

// An item already listed is counted up even when the list is full. With 17 different items listed,
// an eighteenth is dropped.
void add_found_item(std::vector<FoundItem>& found, int item) {
    const auto same = std::ranges::find(found, item, &FoundItem::item);
    if (same != found.end()) {
        ++same->count;
    } else if (found.size() < max_found_items) {
        found.push_back({item, 1});
    }
}

// Sets the battle's copy, maximum included, from the party's new maximum. Otherwise a later
// write_back_battle_stats would put the old value over the refill.
void refill(BattleStats& stats, PartySlot slot, Stat stat) {
    stats.current[stat] = stats.maximum[stat] = party_stats[slot].maximum[stat];
}

void award_experience(BattleState& battle, CombatantId hero) {
    Combatant& combatant = battle.combatants[hero];
    if (combatant.is_alive()) {
        add_hero_exp(hero, battle.exp_reward);
    } else {
        add_no_exp(hero);
    }
    // Runs for fallen heroes as well, after add_no_exp.
    const Refilled refilled = apply_level_gain(hero);
    if (refilled.hp) refill(combatant.stats, hero, Stat::hp);
    if (refilled.mp) refill(combatant.stats, hero, Stat::mp);
}

}  // namespace

bool try_steal(BattleState& battle, CombatantId attacker, CombatantId target) {
    if (!battle.attack.has(AttackFlag::steals) || is_enemy(attacker) || is_hero(target)) {
        return false;
    }
    EnemyData& victim = battle.combatants[target].record;
    // `steals_allowed` has three cases: below 0 nothing is left, 0 allows one successful theft and
    // then becomes -1, and above 0 there is no limit, since the number is not counted down. A
    // failed try changes nothing.
    const bool has_nothing = victim.steals_allowed < 0;
    const std::optional<int> item = has_nothing ? std::nullopt : pick_loot(victim.stolen);
    if (!item) {
        set_battle_caption(
            battle, read_global_string(has_nothing ? texts::has_nothing : texts::cannot_steal),
            steal_caption_ticks);
        return false;
    }

    // The inventory call takes the item number plus one: item 4 is passed as 5, while its name is
    // read with 4.
    add_items(*item + 1, 1);
    if (victim.steals_allowed == 0) victim.steals_allowed = -1;
    set_battle_caption(battle, read_global_string(texts::stole) + " " + read_item_name(*item),
                       steal_caption_ticks);
    return true;
}

void collect_rewards(BattleState& battle, const EnemyData& enemy) {
    // The saturating sum keeps a huge reward from wrapping to a negative one before the cap is
    // applied.
    battle.gold_reward = smaller(saturating_add(battle.gold_reward, enemy.gold), max_victory_gold);
    battle.exp_reward =
        smaller(saturating_add(battle.exp_reward, enemy.experience), max_exp_reward);
    if (const std::optional<int> item = pick_loot(enemy.dropped)) {
        add_found_item(battle.found_items, *item);
    }
}

void pay_rewards(BattleState& battle) {
    // The outer `larger` keeps a party that already holds more than the cap from losing gold:
    // 1,200,000,000 stays as it is, while 999,999,950 plus 100 becomes 1,000,000,000.
    gold = larger(gold, smaller(saturating_add(gold, battle.gold_reward), max_victory_gold));
    // A double, so that the division keeps its fraction: 100 among 3 gives 33, and 5 among 2 gives
    // 2.5, which rounds to the even 2. With no living hero the division is skipped.
    if (const double heroes = count_living_heroes(battle); heroes > 0) {
        battle.exp_reward = round_half_even(battle.exp_reward / heroes);
    }
    for (const CombatantId hero : hero_ids) award_experience(battle, hero);
}

void write_back_battle_stats(const BattleState& battle) {
    for (const PartySlot slot : active_hero_slots()) {
        for (const Stat stat : {Stat::hp, Stat::mp}) {
            party_stats[slot].current[stat] = battle.combatants[slot].stats.current[stat];
        }
    }
}

}  // namespace keldrave
