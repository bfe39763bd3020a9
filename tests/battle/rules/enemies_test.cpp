/*
 * Checks how enemies act and fall: which attack they choose, when they bring others into the
 * formation, and what their deaths do to targets, rewards and the outcome. Each test edits the
 * game data first and then calls set_up(), which starts the battle from it. After that choice()
 * gives an enemy one turn to decide, while perform() and slay() play out attacks, and the results
 * are read from the battle. Formation slot n holds combatant 4 + n, after the numbers kept for
 * heroes.
 */
#include "battle/arena.h"
#include "battle/rules/deaths.h"
#include "battle/rules/enemy_choice.h"
#include "battle/rules/loot.h"
#include "gamebuilder/music.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "support/backend/mixer.h"
#include "support/open_audio.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

class Enemies : public Arena {
protected:
    // Puts the enemy in the state of one whose turn has come, with nothing queued, so that an old
    // choice cannot pass for a new one. An empty result means that it chose nothing.
    std::optional<int> choice(CombatantId id = 4) {
        Combatant& enemy = battle.combatants[id];
        enemy.queued_attack.reset();
        enemy.ready_flag = true;
        battle.choosing_enemy = id;
        enemy_choose_attack(battle);
        EXPECT_FALSE(battle.choosing_enemy);
        return enemy.queued_attack;
    }

    // Each slot's enemy + 1.
    std::string slots() const {
        // An empty slot prints as 0, so "21200000" is enemy 1, enemy 0, enemy 1 and five gaps.
        std::string digits;
        for (const FormationSlot& slot : battle.formation.slots)
            digits += std::to_string(slot.enemy);
        return digits;
    }

    void slay(CombatantId id, int attack = 0) {
        // With 1 HP left, the smallest damage kills.
        hp(id) = 1;
        perform(0, attack, {id});
    }
};

TEST_F(Enemies, TheListDependsOnHpAndCompany) {
    // The delay equals the attack's number, so attack_delay below confirms which one was queued.
    for (const int id : {1, 2, 3}) new_attack(id).delay = id;
    game.enemy(0).attacks = {1};
    game.enemy(0).desperate_attacks = {2};
    game.enemy(1) = game.enemy(0);
    game.enemy(1).lonely_attacks = {3};
    line_up({0, 1});
    set_up();

    hp(4) = 20;
    EXPECT_EQ(choice(), 1);
    // At 20 HP the ordinary list still holds; one point less brings the desperate one.
    hp(4) = 19;
    EXPECT_EQ(choice(), 2);
    EXPECT_EQ(battle.combatants[4].attack_delay, 2);
    EXPECT_THAT(battle.target_lists[4], ElementsAre(0));
    EXPECT_FALSE(battle.combatants[4].ready_flag);

    hp(5) = 0;
    EXPECT_EQ(choice(), 2) << "alone, but without attacks for that";
    // Enemy 5 is now both weak and alone, and its lonely attacks go before the desperate ones.
    hp(4) = 0, hp(5) = 1;
    EXPECT_EQ(choice(5), 3);
    hp(4) = 1;
    battle.sprites[4].visible = false;
    EXPECT_EQ(choice(5), 3) << "one that is off the screen is no company";
}

TEST_F(Enemies, WithoutMpOneWaitsAndAnotherLosesItsTurn) {
    new_attack(1).mp_cost = 5;
    game.enemy(0).attacks = {1};
    game.enemy(1) = game.enemy(0);
    game.enemy(1).gives_up_without_mp = true;
    line_up({0, 1});
    set_up();
    // Neither enemy can pay the 5 MP. The first keeps its ready flag and so may try again; the
    // second gives the turn up.
    EXPECT_FALSE(choice(4));
    EXPECT_TRUE(battle.combatants[4].ready_flag);
    EXPECT_FALSE(choice(5));
    EXPECT_FALSE(battle.combatants[5].ready_flag);
}

TEST_F(Enemies, HelpComesLowAndSuccessorsComeHigh) {
    new_attack(1).elements = {3};
    new_attack(2).causes_no_spawning = true;
    for (const int id : {1, 2, 3, 4}) game.enemy(id);
    builder::Enemy& caller = game.enemy(0);
    caller.spawn_when_alone = 1;
    caller.spawn_on_element[3] = 2;
    caller.spawn_on_plain_death = 3;
    caller.spawn_on_death = 4;
    caller.spawn_count = 2;
    line_up({builder::none, 0});
    set_up();

    // Helpers fill the lowest free slots, here 0 and 2 on either side of the caller.
    choice(5);
    EXPECT_EQ(slots(), "21200000");
    EXPECT_EQ(hp(6), 10);
    // Attack 0 lacks element 3, so nobody comes; attack 1 has it, and slots 3 and 4 fill.
    perform(0, 0, {5});
    EXPECT_EQ(slots(), "21200000");
    perform(0, 1, {5});
    EXPECT_EQ(slots(), "21233000");
    // Successors fill from the top: two of enemy 3 take slots 7 and 6, and enemy 4 gets slot 5.
    // The flag of attack 2 does not hold them back, and the dead caller's own slot stays empty.
    slay(5, 2);
    EXPECT_EQ(slots(), "20233544") << "there is room for one of the last two only";
}

TEST_F(Enemies, NoHelpFindsRoomInAFullFormation) {
    game.enemy(1).spawn_on_plain_hit = 0;
    game.enemy(1).stats.hp = 100;
    line_up({1, 1, 1, 1, 1, 1, 1, 1});
    set_up();
    perform(0, 0, {4});
    EXPECT_EQ(slots(), "22222222");
    EXPECT_EQ(hp(4), 80);
}

TEST_F(Enemies, ASuccessorKeepsTheBattleGoingAndInheritsNothing) {
    game.enemy(1).flees_on_death = true;
    game.enemy(2).spawn_on_death = 0;
    line_up({2, 0, 0, 0, 0, 0, 0, 1});
    set_up();
    // The runaway leaves a mirrored sprite in slot 7. The successor lands in that slot later and
    // must not take this state over.
    slay(11);
    EXPECT_TRUE(battle.sprites[11].mirrored);
    EXPECT_LT(battle.sprites[11].position.x, 100);

    for (CombatantId id = 5; id < 11; ++id) slay(id);
    // The last living enemy falls here. Its successor has to be in the formation when the outcome
    // is judged, or the battle would count as won.
    slay(4);
    EXPECT_EQ(slots(), "00000001");
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::undecided);
    EXPECT_FALSE(battle.sprites[11].mirrored || battle.sprites[11].runs_off);
}

TEST_F(Enemies, ARunawayTakesTheTicksToLeaveRoundedToEven) {
    game.enemy(1).flees_on_death = true;
    line_up({1});
    set_up();
    hp(4) = 0;
    // The way to go is x + width at 10 pixels a tick: 135 gives 13.5, so 14, and 125 gives 12.5,
    // so 12. Rounding halves up would give 13 for the second.
    for (const auto& [x, ticks] : {std::pair{101, 14}, std::pair{91, 12}}) {
        battle.sprites[4].position.x = x;  // and 34 wide
        start_death(battle, 4);
        EXPECT_EQ(battle.sprites[4].vanish_countdown, ticks) << x;
    }
}

TEST_F(Enemies, MinionsDieWithTheBossAndTheHiddenNeedNotDie) {
    const OpenAudio audio;
    for (const int id : {0, 1}) game.sound(id) = builder::wav_sound("", builder::tone({}));
    game.general.death_sound = 0;
    game.enemy(0) = {.gold = 100, .boss = true, .death_sound = 1};
    game.enemy(1) = {.gold = 10, .dies_without_boss = true};
    game.enemy(2) = {.gold = 1, .hidden_from_heroes = true};
    line_up({0, 1, 2});
    set_up();
    EXPECT_EQ(hp(5), 10);
    // The minion falls with the boss and 100 + 10 gold is paid. The hidden enemy neither holds up
    // the victory nor adds its 1.
    slay(4);
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::won);
    EXPECT_EQ(battle.gold_reward, 110);
    EXPECT_THAT(sounds_started(), ElementsAre(1, 0));

    line_up({1, 1});
    gather();
    set_up();
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::won) << "no boss from the start";
}

TEST_F(Enemies, AttacksOnTheDeadGoElsewhereUnlessMeantForThem) {
    new_attack(1).targets = builder::Targets::allies_and_dead;
    line_up({0, 0});
    set_up(3);
    battle.combatants[1].queued_attack = 0;
    battle.target_lists[1] = {4};
    slay(4);
    EXPECT_THAT(battle.target_lists[1], ElementsAre(5));

    // Hero 2 means to reach hero 1 even when dead: the target class admits the dead and the
    // keep_dead_targets bit marks this one, so the list stays. Hero 1's own queued attack is
    // dropped by the death.
    battle.combatants[2].queued_attack = 1;
    battle.target_lists[2] = {1};
    battle.combatants[2].keep_dead_targets.set(1);
    hp(1) = 1;
    perform(5, 0, {1});
    EXPECT_THAT(battle.target_lists[2], ElementsAre(1));
    EXPECT_FALSE(battle.combatants[1].queued_attack);
}

TEST_F(Enemies, ADrawIsADefeat) {
    // The cost equals the hero's 100 HP, so one blow ends both the last enemy and the hero who
    // strikes it.
    new_attack(1).hp_cost = 100;
    set_up();
    slay(4, 1);
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::lost);
    EXPECT_EQ(battle.sprites[0].frame, to_int(Pose::dead));
}

TEST_F(Enemies, Stealing) {
    new_attack(1).steals = true;
    game.attack(1).caption_ticks = -1;
    game.item(1) = {.name = "Bomb", .battle_attack = 0};
    // The common item never comes and the rare one always does, which makes the result certain.
    game.enemy(0).stolen = {.item = 0, .chance = 0, .rare_item = 1, .rare_chance = 100};
    game.enemy(1).stats.hp = 100;
    line_up({0, 1});
    set_up();
    const auto steal_from = [&](CombatantId id) {
        perform(0, 1, {id});
        return battle.attack_caption.text;
    };
    EXPECT_EQ(steal_from(4), "Stole Bomb");
    EXPECT_EQ(steal_from(4), "Has Nothing");
    EXPECT_EQ(steal_from(5), "Cannot Steal");
    // Held items are counted by number + 1, and the Bomb is item 1. As it has a battle attack, its
    // slot becomes usable within the same battle.
    EXPECT_EQ(count_item_held(2), 1);
    EXPECT_TRUE(battle.usable_slots[0]);
}

TEST_F(Enemies, RewardsCanBeErasedAndAreLimited) {
    new_attack(1).erases_rewards = true;
    game.enemy(0) = {.gold = 500, .experience = 9, .drops = {.chance = 100}};
    line_up({0, 0});
    set_up();
    slay(4, 1);
    EXPECT_EQ(battle.gold_reward + battle.exp_reward + battle.found_items.size(), 0);

    // 20 x 60,000 = 1,200,000 experience runs into the limit of a million, and of 20 different
    // items 17 are kept.
    for (int item = 0; item < 20; ++item) {
        collect_rewards(battle, {.experience = 60'000, .dropped = {.item = item, .chance = 100}});
    }
    EXPECT_EQ(battle.exp_reward, 1'000'000);
    EXPECT_EQ(battle.found_items.size(), 17);
}

TEST_F(Enemies, AVictoryNeverTakesMoneyAway) {
    set_up();
    // Gold is capped at a billion, but a purse already above that is left as it is.
    for (const auto [before, reward, after] : {std::array{10, 5, 15},
                                               {999'999'998, 5, 1'000'000'000},
                                               {1'500'000'000, 5, 1'500'000'000},
                                               {10, -5, 10}}) {
        gold = before;
        battle.gold_reward = reward;
        pay_rewards(battle);
        EXPECT_EQ(gold, after);
    }
}

TEST_F(Enemies, ExperienceIsSharedAmongTheLiving) {
    set_up(3);
    hp(1) = 0;
    party_stats[1][HeroValue::levels_gained] = 2;
    // The dead hero gets no share, so two divide it: 25 / 2 = 12.5 becomes 12, and later 27 / 2 =
    // 13.5 becomes 14.
    battle.exp_reward = 25;
    pay_rewards(battle);
    EXPECT_EQ(experience[0].gathered, 12);
    EXPECT_EQ(experience[1].gathered, 0);
    EXPECT_EQ(hp(1), 0) << "an earlier level must not refill the dead";

    battle.exp_reward = 27;
    pay_rewards(battle);
    EXPECT_EQ(experience[0].gathered, 12 + 14) << "halves go to the even neighbour";
}

}  // namespace
}  // namespace keldrave::test
