// A battle whose state a test can reach. Describe `game`, then call `set_up` to work on the rules
// directly or `start` to play by keys.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "battle/loop.h"
#include "support/driver.h"
#include "support/open_game.h"

namespace keldrave::test {

// Heroes 0..3 are Ann, Bob, Cy and Di, with 100 HP, 20 MP and 20 attack. Enemy 0 has 100 HP and no
// attacks. Attack 0 is their weapon's, and always takes exactly the attacker's attack stat.
class Arena : public testing::Test {
protected:
    Arena();

    // A copy of attack 0 under this number.
    builder::Attack& new_attack(int id, const std::string& name = "");

    // Formation 0 becomes these enemies, 45 pixels below each other in two columns.
    void line_up(const std::vector<int>& enemies);

    // Opens the game with so many heroes in the party.
    void gather(int heroes = 1);

    // Both gather the party unless the test has done so.
    void set_up(int heroes = 1);
    Driver& start(int heroes = 1);

    // Plays the attack's script to its end, and returns the ticks that took.
    int perform(CombatantId attacker, int attack, const TargetList& targets);
    void start_script(CombatantId attacker, int attack, const TargetList& targets);
    void animate(int ticks = 1);

    // Makes the hero the only one who is ready, and waits for the menu.
    void open_menu(CombatantId hero = 0);

    int& stat(CombatantId id, Stat which) { return battle.combatants[id].stats.current[which]; }
    int& maximum(CombatantId id, Stat which) { return battle.combatants[id].stats.maximum[which]; }
    int& hp(CombatantId id) { return stat(id, Stat::hp); }

    GameBuilder game;
    BattleState battle;
    std::optional<BattleEnding> ending;
    std::optional<Driver> player;
};

}  // namespace keldrave::test
