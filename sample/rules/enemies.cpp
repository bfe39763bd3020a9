// The enemies, and the groups in which they are met.

#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// Only Grumpcap and the Great Moth are given a magic stat, because only their attacks include
// spells, whose power is magic. An enemy that gains a spell needs one too.
void add_bestiary(GameBuilder& game) {
    game.enemy(enemy_id::dewdrop) = {
        .name = "Dewdrop",
        .stats = {.hp = 18, .attack = 9, .aim = 20, .defence = 2, .speed = 16},
        .attacks = {attack_id::bump},
        .gold = 4,
        .experience = 16,
        .drops = {.item = item_id::tea, .chance = 15},
        .traits = {.strong_to = {element::water}}};
    game.enemy(enemy_id::grumpcap) = {
        .name = "Grumpcap",
        .stats = {.hp = 36, .attack = 13, .aim = 20, .defence = 4, .magic = 11, .speed = 16},
        .attacks = {attack_id::bump, attack_id::spores},
        .gold = 9,
        .experience = 34,
        .drops = {.item = item_id::bun, .chance = 40},
        .traits = {.weak_to = {element::fire}},
        .size = EnemySize::medium};
    game.enemy(enemy_id::pinchling) = {
        .name = "Pinchling",
        .stats = {.hp = 48, .attack = 19, .aim = 24, .defence = 14, .speed = 17},
        .attacks = {attack_id::bump},
        .gold = 12,
        .experience = 56,
        .drops = {.item = item_id::bun, .chance = 30},
        .traits = {.weak_to = {element::fire}},
        .size = EnemySize::medium};
    // The high dodge is no help against spells, which never miss, so Bubble both lands and strikes
    // its weakness.
    game.enemy(enemy_id::flitter) = {
        .name = "Flitter",
        .stats = {.hp = 24, .attack = 14, .aim = 24, .defence = 2, .dodge = 60, .speed = 24},
        .attacks = {attack_id::bump},
        .gold = 6,
        .experience = 28,
        .traits = {.weak_to = {element::water}}};
    // Wingbeat holds two of the three attack slots, and the desperate list holds dust storm alone.
    // Weak to water and strong to fire, the moth favours Puddock's Bubble over Wren's two fire
    // spells.
    game.enemy(enemy_id::moth) = {
        .name = "Great Moth",
        .stats =
            {.hp = 520, .attack = 30, .aim = 40, .defence = 6, .magic = 20, .will = 4, .speed = 25},
        .attacks = {attack_id::wingbeat, attack_id::wingbeat, attack_id::dust_storm},
        .desperate_attacks = {attack_id::dust_storm},
        .gold = 50,
        .experience = 200,
        .traits = {.weak_to = {element::water}, .strong_to = {element::fire}},
        .boss = true,
        .forbids_running = true,
        .flees_on_death = true,
        .size = EnemySize::large,
        .death_sound = sound_id::wings};
    // Each enemy's picture has the same number as the enemy, so a new one needs its picture stored
    // under its own id. The loop comes last because it reaches only the enemies already added, and
    // it overwrites a picture set above.
    for (auto& [id, enemy] : game.enemies) enemy.picture = id;
}

void add_formations(GameBuilder& game) {
    // Replaces the whole record each time, so anything beyond enemies, backdrop and song must be
    // set after the call.
    const auto add = [&](int id, int backdrop, const std::vector<Formation::Slot>& enemies) {
        game.formation(id) = {.enemies = enemies, .backdrop = backdrop, .song = song_id::battle};
    };
    add(formation_id::dewdrop, backdrop_id::meadow, {{enemy_id::dewdrop, {76, 104}}});
    add(formation_id::dewdrops, backdrop_id::meadow,
        {{enemy_id::dewdrop, {88, 92}}, {enemy_id::dewdrop, {54, 126}}});
    add(formation_id::grumpcap, backdrop_id::meadow, {{enemy_id::grumpcap, {64, 94}}});
    add(formation_id::pinchling, backdrop_id::cave, {{enemy_id::pinchling, {66, 98}}});
    add(formation_id::flitters, backdrop_id::cave,
        {{enemy_id::flitter, {92, 76}}, {enemy_id::flitter, {56, 112}}});
    add(formation_id::shore, backdrop_id::cave,
        {{enemy_id::pinchling, {78, 112}}, {enemy_id::flitter, {44, 72}}});
    add(formation_id::sail_thieves, backdrop_id::meadow,
        {{enemy_id::grumpcap, {96, 84}},
         {enemy_id::grumpcap, {66, 128}},
         {enemy_id::dewdrop, {36, 98}}});
    add(formation_id::toll_keepers, backdrop_id::cave,
        {{enemy_id::pinchling, {90, 86}}, {enemy_id::pinchling, {50, 124}}});
    add(formation_id::moth, backdrop_id::cave, {{enemy_id::moth, {44, 62}}});
    // Has to follow the add above, which would otherwise put the ordinary battle music back.
    game.formation(formation_id::moth).song = song_id::boss;
}

}  // namespace

// The sail thieves, toll keepers and moth are left out of both sets because scripts start those
// fights by name. A formation listed here can turn up wherever a map lays the set: the meadow's on
// the island, the cave's in Hollow Rock.
void add_enemies(GameBuilder& game) {
    add_bestiary(game);
    add_formations(game);
    game.formation_set(encounters::meadow) = {
        .rate = 10,
        .formations = {formation_id::dewdrop, formation_id::dewdrops, formation_id::grumpcap}};
    game.formation_set(encounters::cave) = {
        .rate = 7,
        .formations = {formation_id::pinchling, formation_id::flitters, formation_id::shore}};
}

}  // namespace keldrave::sample
