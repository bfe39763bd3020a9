// Attacks, enemies, formations and formation sets.

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

// An attack's record is split between two lumps after this many bytes.
constexpr int attack_head_size = 80;

// The lists follow each other without a gap, from bit 0 to bit 63. That fills words 20 to 23, and
// the name starts at word 24. A flag's place in its list is its place in the file, so one put in
// the middle would move all those after it.
void put_first_attack_bits(Record& record, const Attack& attack) {
    constexpr int word = 20;
    record.bits(
        word, 0,
        {attack.heals, attack.divides_damage, attack.drains, attack.never_mirrored, attack.steals});
    // Each list starts where the one before ends: eight elements from bit 5 reach bit 12, so the
    // next begins at 13. The hero slots take only four bits, which is why the flags go on at 49.
    record.listed_bits(word, 5, attack.elements, 8);
    record.listed_bits(word, 13, attack.bonus_against_types, 8);
    record.listed_bits(word, 21, attack.fails_if_strong_to, 8);
    record.listed_bits(word, 29, attack.fails_against_types, 8);
    record.listed_bits(word, 37, attack.spares_enemy_slots, 8);
    record.listed_bits(word, 45, attack.spares_hero_slots, 4);
    record.bits(word, 49,
                {attack.no_extra_hits, attack.erases_rewards, attack.only_shows_damage,
                 attack.remembers_targets, attack.forgets_targets, attack.targets_automatically,
                 attack.shows_name});
    record.bits(word, 56,
                {attack.hides_damage, attack.resets_stat_first, attack.exceeds_maximum,
                 attack.usable_outside_battle, attack.hits_mp, attack.no_random_spread,
                 attack.allows_zero, attack.party_runs});
}

void put_later_attack_bits(Record& record, const Attack& attack) {
    constexpr int word = 65;
    record.bits(word, 0,
                {attack.blocked_by_mute, attack.fails_if_poisoned, attack.fails_if_regenerating,
                 attack.fails_if_stunned, attack.fails_if_muted, attack.percent_is_damage,
                 attack.greyed_when_unaffordable, attack.chains_only_on_hit});
    record.bits(word, 8,
                {attack.cures_poison, attack.cures_regen, attack.cures_stun, attack.cures_mute,
                 attack.cancels_attack, attack.cannot_be_cancelled, attack.causes_no_spawning});
}

// Builds the record whole, 102 words, though it ends up in two lumps. The split after 80 bytes
// falls at word 40, inside the caption that starts at word 37, so the halves could not easily be
// laid out apart.
Bytes attack_record(const Attack& attack) {
    Record record(204);
    record.words(0, {attack.picture, attack.palette, attack.frames, attack.targets, attack.spread,
                     attack.damage, attack.aim, attack.power});
    record.words(8, {attack.mp_cost, attack.hp_cost, attack.money_cost, attack.extra_percent,
                     plus_one(attack.chains_to), attack.chain_chance});
    record.words(14, {attack.move, attack.pattern, attack.delay, attack.hits, attack.target_stat,
                      attack.prefer});
    put_first_attack_bits(record, attack);
    record.word_string(24, attack.name, 10, 1);
    record.words(36, {attack.caption_ticks});
    record.byte_string(37, attack.caption, 38);
    record.words(57, {attack.caption_extra_ticks, plus_one(attack.defence_stat)});
    for (int i = 0; i < 2; ++i) {
        const auto [sets_tag, on, needs_tag] = attack.tag_rules[i];
        // Rule 0 takes words 59 to 61 and rule 1 takes 62 to 64, right up to the bits at word 65.
        record.words(59 + 3 * i, {sets_tag, on, needs_tag});
    }
    put_later_attack_bits(record, attack);
    record.byte_string(73, attack.description, 38);
    // A fourth pair would start at word 93 + 2 * 3 = 99, which holds the sound.
    require_room(attack.item_costs.size(), 3, "item costs");
    for (int i = 0; i < std::ssize(attack.item_costs); ++i) {
        record.words(93 + 2 * i, {plus_one(attack.item_costs[i].item), attack.item_costs[i].count});
    }
    record.words(99, {plus_one(attack.sound)});
    record.words(101, {plus_one(attack.preferred_stat)});
    return record;
}

// Fills four words in a row. Enemies use it twice, for what can be stolen at word 18 and for what
// they drop at word 58.
void put_loot(Record& record, int first, const Enemy::Loot& loot) {
    record.words(first, {loot.item, loot.chance, loot.rare_item, loot.rare_chance});
}

// Positions are counted in words, so the 320 bytes hold words 0 to 159. Those that no call here
// names are left as Record made them.
Bytes enemy_record(const Enemy& enemy) {
    Record record(320);
    record.word_string(0, enemy.name, 16);
    record.words(17, {enemy.stealing});
    put_loot(record, 18, enemy.stolen);
    record.words(
        22, {plus_one(enemy.dissolve_style), enemy.dissolve_ticks, plus_one(enemy.death_sound)});
    record.words(53, {enemy.picture, enemy.palette, enemy.size, enemy.gold, enemy.experience});
    put_loot(record, 58, enemy.drops);
    record.stats(62, enemy.stats);
    record.traits(74, enemy.traits);
    // These flags share the words that the traits begin in: bit 54 counted from word 74 is bit 6
    // of word 77.
    record.bits(74, 54,
                {enemy.harmed_by_cures, enemy.gives_up_without_mp, enemy.boss,
                 enemy.forbids_running, enemy.dies_without_boss, enemy.flees_on_death,
                 enemy.hidden_from_enemies, enemy.hidden_from_heroes});
    record.ids_plus_one(79,
                        {enemy.spawn_on_death, enemy.spawn_on_plain_death, enemy.spawn_when_alone,
                         enemy.spawn_on_plain_hit},
                        4);
    record.ids_plus_one(83, {enemy.spawn_on_element.begin(), enemy.spawn_on_element.end()}, 8);
    record.words(91, {enemy.spawn_count});
    // The three attack lists have room for five each and lie end to end, from words 92, 97 and
    // 102.
    record.ids_plus_one(92, enemy.attacks, 5);
    record.ids_plus_one(97, enemy.desperate_attacks, 5);
    record.ids_plus_one(102, enemy.lonely_attacks, 5);
    return record;
}

Bytes formation_record(const Formation& formation) {
    // A ninth enemy would start at word 32 and overwrite the backdrop.
    require_room(formation.enemies.size(), 8, "enemies in a formation");
    Record record(80);
    for (int slot = 0; slot < std::ssize(formation.enemies); ++slot) {
        const auto [enemy, position] = formation.enemies[slot];
        // Slots are four words apart but only three are filled here. Slot 2 starts at word 8, with
        // its column in word 9 and its row in word 10.
        record.words(4 * slot, {plus_one(enemy), position.x, position.y});
    }
    record.words(32, {formation.backdrop, plus_one(formation.song), formation.extra_backdrops,
                      formation.backdrop_delay});
    return record;
}

// The rate comes first, so the twenty formations take words 1 to 20.
Bytes formation_set_record(const FormationSet& set) {
    Record record(50);
    record.words(0, {set.rate});
    record.ids_plus_one(1, set.formations, 20);
    return record;
}

}  // namespace

void add_battle_lumps(Lumps& lumps, const GameBuilder& game) {
    lumps[".dt6"] = sized_records_of(game.attacks, attack_head_size, attack_record);
    // A version with size 0 has no second lump, and whatever lies past the first 80 bytes, such as
    // the description, is not stored at all. Otherwise the remaining 124 bytes are cut or padded
    // to the version's size.
    if (const int size = game.version.record_sizes.attack; size > 0) {
        lumps["attack.bin"] = sized_records_of(game.attacks, size, [](const Attack& attack) {
            return attack_record(attack).substr(attack_head_size);
        });
    }
    lumps[".dt1"] = records_of(game.enemies, enemy_record);
    lumps[".for"] = records_of(game.formations, formation_record);
    // The records below start with set 1, so a set 0 would vanish without a word if it were not
    // refused here. An empty table still gives one record, for set 1.
    require(!game.formation_sets.contains(0), "formation sets are numbered from 1");
    lumps[".efs"] = records_of(game.formation_sets, formation_set_record, 1);
}

}  // namespace keldrave::builder
