/*
 * Builds a small described game and lets a test drive a battle in it by one of two routes.
 * `set_up` prepares the state for direct calls, after which `perform` or `animate` moves an attack
 * on by hand, while `start` hands set-up and battle loop to a driver that a test steers by keys.
 * Both routes work on the same `battle` member, so a test can change its state between steps.
 */
#include "battle/arena.h"

#include "battle/animation/attack_start.h"
#include "battle/animation/motion.h"
#include "battle/animation/playback.h"
#include "battle/set_up.h"
#include "party/roster.h"
#include "party/rules/lineup.h"

namespace keldrave::test {

Arena::Arena() {
    int id = 0;
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) game.hero(id++).name = name;
    game.attack(0).aim = builder::Aim::never_misses;
    game.attack(0).no_random_spread = true;
    game.enemy(0).stats.hp = 100;
}

builder::Attack& Arena::new_attack(int id, const std::string& name) {
    game.attack(id) = game.attack(0);
    game.attack(id).name = name;
    return game.attack(id);
}

void Arena::line_up(const std::vector<int>& enemies) {
    auto& slots = game.formation(0).enemies;
    slots.clear();
    for (const int enemy : enemies) {
        const int place = static_cast<int>(slots.size());
        // Four places to a column: the sixth enemy has place 5 and stands at 20 + 1 * 80 = 100, 30
        // + 1 * 45 = 75.
        slots.push_back({enemy, {20 + place / 4 * 80, 30 + place % 4 * 45}});
    }
}

void Arena::gather(int heroes) {
    open_game(game);
    for (int slot = 0; slot < heroes; ++slot) fill_party_slot(slot + 1, slot);
}

void Arena::set_up(int heroes) {
    if (count_active_heroes() == 0) gather(heroes);
    battle = {};
    set_up_battle(battle, 0);
}

Driver& Arena::start(int heroes) {
    if (count_active_heroes() == 0) gather(heroes);
    return player.emplace([this] {
        // The party is there by now, so this call's default of one hero gathers nobody.
        set_up();
        ending = run_battle_loop(battle);
    });
}

void Arena::start_script(CombatantId attacker, int attack, const TargetList& targets) {
    battle.target_lists[attacker] = targets;
    begin_attack(battle, attacker, attack);
    start_attack(battle);
}

void Arena::animate(int ticks) {
    for (; ticks > 0; --ticks) {
        if (battle.anim_phase == AnimPhase::to_build) start_attack(battle);
        play_attack_script(battle);
        move_battle_sprites(battle);
    }
}

int Arena::perform(CombatantId attacker, int attack, const TargetList& targets) {
    constexpr int patience = 100'000;

    start_script(attacker, attack, targets);
    int ticks = 0;
    // An attack that doesn't end fails the test after 100,000 ticks instead of hanging it.
    for (; battle.current_attack && ticks < patience; ++ticks) animate();
    EXPECT_LT(ticks, patience);
    return ticks;
}

void Arena::open_menu(CombatantId hero) {
    for (const CombatantId id : hero_ids) stat(id, Stat::speed) = 0;
    battle.combatants[hero].ready_meter = full_ready_meter;
    if (player) player->wait_until([&] { return battle.menu_hero == hero; });
}

}  // namespace keldrave::test
