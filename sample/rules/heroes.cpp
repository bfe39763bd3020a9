// Wren hits things; Puddock soaks them and patches her up.

#include "sample/art/fighters.h"
#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// Growth is slow in the first levels, which are all that the game reaches. This much at level 99
// makes each of them worth about 6 HP, 2 MP and a point or so of the rest.
Stats grown(Stats stats) {
    stats.hp += 2000;
    stats.mp += 600;
    stats.attack += 450;
    stats.defence += 250;
    stats.magic += 400;
    return stats;
}

void add_hero(GameBuilder& game, int id, Hero hero) {
    hero.battle_picture = id;
    hero.stats_at_99 = grown(hero.stats);
    hero.hand_points = {raised_hand, striking_hand};
    game.hero(id) = hero;
}

}  // namespace

void add_heroes(GameBuilder& game) {
    add_hero(game, hero_id::wren,
             {.name = "Wren",
              .walk_picture = walker::wren,
              .level = 1,
              .weapon = item_id::pole,
              .stats = {.hp = 50,
                        .mp = 10,
                        .attack = 12,
                        .aim = 90,
                        .defence = 4,
                        .dodge = 24,
                        .magic = 11,
                        .will = 4,
                        .speed = 34},
              .spell_lists = {{{.name = "Lampcraft",
                                .spells = {{attack_id::spark, 0}, {attack_id::bonfire, 3}}}}}});
    add_hero(game, hero_id::puddock,
             {.name = "Puddock",
              .walk_picture = walker::puddock,
              .level = 2,
              .weapon = item_id::reed,
              .stats = {.hp = 40,
                        .mp = 22,
                        .attack = 9,
                        .aim = 80,
                        .defence = 4,
                        .dodge = 28,
                        .magic = 14,
                        .will = 8,
                        .speed = 30},
              .spell_lists = {{{.name = "Pondlore",
                                .spells = {{attack_id::bubble, 0},
                                           {attack_id::mend, 0},
                                           {attack_id::drizzle, 3}}}}},
              .have_tag = tag::frog_joined});
}

}  // namespace keldrave::sample
