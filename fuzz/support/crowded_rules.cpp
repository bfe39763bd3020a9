/*
 * Fills in the heroes, items, attacks, enemies, formations and shops, nearly all of them computed
 * from their own number. Attacks are the hub: spells, items and enemies name them by id, and
 * formations and shops then name enemies, items and a hero. Since ids are worked out by
 * arithmetic, changing a count or a divisor can move or break links elsewhere in the file.
 */
#include "support/crowded_rules.h"

#include <algorithm>

namespace keldrave::fuzz {
namespace {

using namespace builder;

// Spells and the enemies' ordinary attacks are taken modulo this count, but items are not: item 11
// names attack 33, so the count has to stay above that.
constexpr int attack_count = 44;
constexpr int hero_count = 5;
constexpr int enemy_count = 8;

using AttackFlag = bool Attack::*;
// clang-format off
constexpr AttackFlag attack_flags[] = {
    &Attack::targets_automatically, &Attack::remembers_targets, &Attack::forgets_targets,
    &Attack::heals, &Attack::divides_damage, &Attack::drains, &Attack::steals,
    &Attack::no_extra_hits, &Attack::no_random_spread, &Attack::allows_zero,
    &Attack::only_shows_damage, &Attack::resets_stat_first, &Attack::exceeds_maximum,
    &Attack::hits_mp, &Attack::percent_is_damage, &Attack::fails_if_poisoned,
    &Attack::fails_if_regenerating, &Attack::fails_if_stunned, &Attack::fails_if_muted,
    &Attack::cures_poison, &Attack::cures_regen, &Attack::cures_stun, &Attack::cures_mute,
    &Attack::erases_rewards, &Attack::cancels_attack, &Attack::cannot_be_cancelled,
    &Attack::causes_no_spawning, &Attack::blocked_by_mute, &Attack::greyed_when_unaffordable,
    &Attack::chains_only_on_hit, &Attack::never_mirrored, &Attack::shows_name,
    &Attack::hides_damage};

using EnemyFlag = bool Enemy::*;
// Enemy n gets flag n. An enemy added without a flag would leave a null member pointer here, and
// enemy() writes through it.
constexpr EnemyFlag enemy_flags[enemy_count] = {
    &Enemy::harmed_by_cures, &Enemy::gives_up_without_mp, &Enemy::boss, &Enemy::forbids_running,
    &Enemy::dies_without_boss, &Enemy::flees_on_death, &Enemy::hidden_from_enemies,
    &Enemy::hidden_from_heroes};
// clang-format on

// Each field goes through its values at a pace of its own, so that they meet in many ways.
Attack attack(int n) {
    // Attack 7, for example, gets targets 3, damage 0, power 7, extra percent 80, two hits, MP
    // cost 3 and a chain to attack 14. The stat is 13, from 15 - 7 / 3; over all attacks this goes
    // through 15 down to 1. Chains start where n % 4 is 3 and lead to n + 7, where it is 2, so
    // none goes on to a second link. That holds because attack_count is a multiple of 4.
    Attack attack = {.name = "Attack",
                     .description = "About it",
                     .targets = static_cast<Targets>(n % 2 == 0 ? 0 : n / 2 % 11),
                     .spread = static_cast<Spread>(n % 5),
                     .prefer = static_cast<Prefer>(n % 9),
                     .damage = static_cast<Damage>(n % 7),
                     .aim = static_cast<Aim>(n / 3 % 5),
                     .power = static_cast<Power>(n % 21),
                     .target_stat = static_cast<StatId>(n % 3 == 1 ? 15 - n / 3 : 0),
                     .extra_percent = n % 4 * 40 - 40,
                     .hits = 1 + n % 8 / 6,
                     .elements = {n % 8},
                     .bonus_against_types = {n % 3},
                     .tag_rules = {{{.sets_tag = 5, .on = static_cast<TagEvent>(n % 5)}}},
                     .mp_cost = n % 4,
                     .hp_cost = n % 9 / 8,
                     .money_cost = n % 10 / 9,
                     .usable_outside_battle = n % 2 == 1,
                     .delay = n % 6 == 5 ? 8 : 0,
                     .chains_to = n % 4 == 3 ? (n + 7) % attack_count : none,
                     .frames = static_cast<Frames>(n % 4),
                     .move = static_cast<Move>(n % 9),
                     .pattern = static_cast<Pattern>(n % 11),
                     .sound = 0,
                     .caption = n % 3 == 0 ? "Caption" : "",
                     .caption_ticks = n % 4};
    // Attacks 12, 25 and 38. The party starts with three of item 6 to pay with.
    if (n % 13 == 12) attack.item_costs = {{.item = 6}};
    // An enemy's last resort, and one hero's spell: the party runs away from it.
    attack.party_runs = n == attack_count - 1;
    // There are 33 flags for 44 attacks, so the first of the two covers every flag and the second
    // adds varied pairs. Attack 7 gets flags 7 and 22. For attack 16 both come to 16, so it has
    // one.
    for (const int flag : {n, 3 * n + 1})
        attack.*attack_flags[flag % std::size(attack_flags)] = true;
    return attack;
}

Hero hero(int n) {
    // Tags are handed out in blocks ten apart, up to 44 for heroes, and items go on from 50. Over
    // ten heroes would make the blocks overlap. Hero 4, who has no level of his own, is the one
    // the shops offer.
    Hero hero = {.level = n == 4 ? none : 3 * n,
                 .weapon = n % 2,
                 .stats = {200, 40, 30, 100, 5, 5, 30, 5, 150 + 20 * n, 5, 10, n % 2},
                 .stats_at_99 = {{999, 500, 200, 200, 99, 99, 200, 99, 250, 20, 50, 3}},
                 .traits = {.weak_to = {n}, .strong_to = {n + 1}, .absorbs = {n + 2}},
                 .named_on_joining = n == 4,
                 .renamed_from_status = true,
                 .have_tag = 10 + n,
                 .alive_tag = 20 + n,
                 .leader_tag = 30 + n,
                 .active_tag = 40 + n};
    for (int type = 0; type < 3; ++type) {
        SpellList& list = hero.spell_lists[type];
        list = {.name = "Spells", .type = static_cast<SpellCost>(type)};
        for (int spell = 0; spell < 9; ++spell) {
            // Neighbouring lists start 15 attacks apart and heroes 9 apart, wrapping at 44: hero
            // 4's last list starts at 66, which is attack 22. The first six spells have level 0,
            // the next two level 1 and the last none.
            list.spells.push_back({.attack = (9 * n + 15 * type + spell) % attack_count,
                                   .level = spell == 8 ? none : spell / 6});
        }
    }
    return hero;
}

Item item(int n) {
    // Items 0 to 5 can be worn. Below, std::max lifts item 0 to the same kind as item 1, since 0
    // stands for not worn; those two are also the weapons that the heroes start with.
    const bool is_worn = n < 6;
    // Outside battle, items 6, 7 and 8 use attacks 13, 15 and 17. The 2 * n + 1 keeps these odd,
    // and only odd attacks are usable outside battle. Tags 50 to 61 and 70 to 81 stay apart up to
    // 20 items.
    return {.name = "Item",
            .description = "About it",
            .value = 10 * n,
            .use = static_cast<ItemUse>(n % 3),
            .battle_attack = 3 * n,
            .outside_attack = n == 6 || n == 7 || n == 8 ? 2 * n + 1 : none,
            .text_box = n == 9 ? 1 : 0,
            .teaches = n == 10 ? 8 : none,
            .worn = static_cast<Worn>(is_worn ? std::max(n, 1) : 0),
            .weapon_attack = 2 * n,
            .bonus = {.hp = n, .attack = 5 - n},
            .traits = {.weak_to = {n % 8}},
            .have_tag = 50 + n,
            .equipped_tag = 70 + n};
}

Enemy enemy(int n) {
    // 0 is a real enemy, so `none` is what says that nothing appears. Enemy 3 leaves enemy 0
    // behind on its death, and enemy 2 calls enemy 4 when alone.
    Enemy enemy = {.stats = {15 + 10 * n, 10, 20, 100, 5, 5, 20, 5, 60 + 15 * n},
                   .gold = 10,
                   .experience = 300,
                   .drops = {.item = 6, .chance = 50, .rare_item = 7, .rare_chance = 50},
                   .stealing = static_cast<Stealing>(n % 2),
                   .stolen = {.item = 8, .chance = 80},
                   .traits = {.weak_to = {n}, .absorbs = {7 - n}, .types = {n % 3}},
                   .spawn_on_death = n == 3 ? 0 : none,
                   .spawn_when_alone = n == 2 ? 4 : none,
                   .size = static_cast<EnemySize>(n % 3),
                   .dissolve_style = n % 4};
    // Enemies 0 to 7 share out attacks 0 to 39 in fives, and the desperate attacks run from 43
    // down to 36, so each attack belongs to some enemy. Raising attack_count or dropping an enemy
    // leaves gaps.
    for (int k = 0; k < 5; ++k) enemy.attacks.push_back((5 * n + k) % attack_count);
    enemy.desperate_attacks = {attack_count - 1 - n};
    enemy.lonely_attacks = {n};
    if (n == 5) enemy.spawn_on_element.fill(0);
    enemy.*enemy_flags[n] = true;
    return enemy;
}

void add_formations(GameBuilder& game) {
    // Formation 1 puts the boss, enemy 2, beside enemy 4, which dies without one.
    const std::vector<int> members[formation_count] = {{0}, {1, 2, 4}, {3, 5}, {0, 3, 6, 7, 1}};
    for (int id = 0; id < formation_count; ++id) {
        Formation& formation = game.formation(id);
        formation = {.song = id - 2, .extra_backdrops = id / 3, .backdrop_delay = 20};
        // The place depends on the enemy's number and not on its turn in the list, so the same
        // enemy twice in a formation would stand on one spot. Enemy 3 is at 45, 50.
        for (const int n : members[id]) formation.enemies.push_back({n, {15 * n, 20 + 10 * n}});
    }
    // The set that the maps' comma tiles and vehicle 2 name.
    game.formation_set(1) = {.rate = 40, .formations = {0, 1, 2, 3}};
}

void add_shops(GameBuilder& game) {
    std::vector<Ware> wares = {{.hero = 4, .price = 20, .stock = 1, .hire_level = 5}};
    for (int n = 1; n < 9; ++n) {
        // Item 6, for example, costs 90 and an item 7, is in unlimited stock and sells for 6 and
        // an item 8. Item 3 is unlimited too but asks for no trade.
        wares.push_back({.item = n,
                         .price = 15 * n,
                         .trade_ins = {{.item = n % 2 == 0 ? 7 : none}},
                         .stock = n % 3 == 0 ? Ware::unlimited : n,
                         .tag_on_buying = 6,
                         .sale_price = n,
                         .sale_item = {.item = n % 3 == 0 ? 8 : none},
                         .on_sale = static_cast<OnSale>(n % 4)});
    }
    // Given by position, with all eight switches on, so the order of Shop's fields matters here.
    // The other two shops share the wares but offer far less.
    game.shop(0) = {"Shop", true, true, true, true, true, true, true, true, 10, 0, wares};
    game.shop(1) = {.name = "Dealer", .sell = true, .wares = wares};
    game.shop(2) = {.name = "Guild", .hire = true, .inn = true, .inn_script = 2, .wares = wares};
}

}  // namespace

// The order is free, since the entries refer to each other by number only.
void add_crowded_rules(GameBuilder& game) {
    for (int n = 0; n < attack_count; ++n) game.attack(n) = attack(n);
    for (int n = 0; n < hero_count; ++n) game.hero(n) = hero(n);
    for (int n = 0; n < item_count; ++n) game.item(n) = item(n);
    for (int n = 0; n < enemy_count; ++n) game.enemy(n) = enemy(n);
    add_formations(game);
    add_shops(game);
}

}  // namespace keldrave::fuzz
