// Blows, spells, and what items and enemies do.

#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// Sets only name, picture, move and sound, so aim, power and damage stay at the defaults of
// Attack.
Attack blow(const std::string& name, Move move) {
    return {.name = name, .picture = effect::blow, .move = move, .sound = sound_id::hit};
}

// Works on its own copy of the attack and overwrites aim, power, move and caption, so a caller's
// value for those four is lost. Picture, pattern, sound, cost and elements pass through as given.
Attack spell(Attack attack) {
    attack.aim = Aim::never_misses;
    attack.power = Power::magic;
    attack.move = Move::cast;
    attack.caption = attack.name;
    return attack;
}

// Overwrites the fields that make an attack a healing one and leaves targets, spread, percentage
// and power to the caller, so both spells and eaten items can go through it.
Attack cure(Attack attack) {
    attack.damage = Damage::ignores_defence;
    attack.aim = Aim::never_misses;
    attack.heals = true;
    // Going by percentage means that Wren at 30 of 50 HP, which is 60%, comes before Puddock at 26
    // of 40, which is 65%, though he has fewer points left.
    attack.prefer = Prefer::weakest_in_percent;
    attack.usable_outside_battle = true;
    attack.picture = effect::sparkles;
    attack.move = Move::cast;
    attack.sound = sound_id::heal;
    return attack;
}

// Restores a fixed amount: the base power is a hundred and the percentage added to it is amount -
// 100, so 50 gives -50% and leaves 50. Defence is ignored by way of cure, and the random spread is
// off, so neither shifts the figure.
Attack remedy(const std::string& name, Targets targets, StatId stat, int amount) {
    return cure({.name = name,
                 .targets = targets,
                 .power = Power::hundred,
                 .target_stat = stat,
                 .extra_percent = amount - 100,
                 .no_random_spread = true});
}

void add_spells(GameBuilder& game) {
    game.attack(attack_id::spark) = spell({.name = "Spark",
                                           .description = "Flicks a flame at one foe.",
                                           .extra_percent = 90,
                                           .elements = {element::fire},
                                           .mp_cost = 3,
                                           .picture = effect::flames,
                                           .pattern = Pattern::projectile,
                                           .sound = sound_id::fire});
    game.attack(attack_id::bonfire) = spell({.name = "Bonfire",
                                             .description = "Warms every foe, far too much.",
                                             .spread = Spread::all,
                                             .extra_percent = 70,
                                             .elements = {element::fire},
                                             .mp_cost = 6,
                                             .picture = effect::flames,
                                             .pattern = Pattern::drop,
                                             .sound = sound_id::fire});
    game.attack(attack_id::bubble) = spell({.name = "Bubble",
                                            .description = "Soaks one foe. Bad for wings.",
                                            .extra_percent = 20,
                                            .elements = {element::water},
                                            .mp_cost = 3,
                                            .picture = effect::bubbles,
                                            .pattern = Pattern::projectile,
                                            .sound = sound_id::splash});
    // The two wrappers can be nested because they agree on aim and move, the only fields that both
    // set. cure gives the healing, picture and sound, and spell adds the caption and magic as the
    // power.
    game.attack(attack_id::mend) = spell(cure({.name = "Mend",
                                               .description = "Heals one friend.",
                                               .targets = Targets::allies,
                                               .extra_percent = 120,
                                               .mp_cost = 3}));
    game.attack(attack_id::drizzle) = spell(cure({.name = "Drizzle",
                                                  .description = "Lovely weather. Heals everyone.",
                                                  .targets = Targets::allies,
                                                  .spread = Spread::all,
                                                  .extra_percent = 60,
                                                  .mp_cost = 5}));
}

void add_enemy_attacks(GameBuilder& game) {
    game.attack(attack_id::bump) = blow("Bump", Move::dash_in);
    game.attack(attack_id::wingbeat) = blow("Wingbeat", Move::spin);
    game.attack(attack_id::spores) = spell({.name = "Spores",
                                            .picture = effect::dust,
                                            .pattern = Pattern::projectile,
                                            .sound = sound_id::wings});
    game.attack(attack_id::dust_storm) = spell({.name = "Dust Storm",
                                                .spread = Spread::all,
                                                .picture = effect::dust,
                                                .pattern = Pattern::wave,
                                                .sound = sound_id::wings});
}

}  // namespace

// Items, heroes and enemies refer to these records by id alone. The 50 HP and 20 MP here are also
// written out in the descriptions of Bun and Tea, so change both together.
void add_attacks(GameBuilder& game) {
    game.attack(attack_id::whack) = blow("Whack", Move::strike);
    game.attack(attack_id::eat_bun) = remedy("Bun", Targets::allies, StatId::hp, 50);
    game.attack(attack_id::drink_tea) = remedy("Tea", Targets::allies, StatId::mp, 20);
    // Alone among the three remedies it can be aimed at the dead, which is what lets it wake a
    // fallen friend, with 30 HP.
    game.attack(attack_id::sniff_salts) = remedy("Salts", Targets::allies_and_dead, StatId::hp, 30);
    add_spells(game);
    add_enemy_attacks(game);
}

}  // namespace keldrave::sample
