/*
 * Tests battles as a whole, from set-up through victory, defeat or flight to what the party keeps.
 * `fight` runs `run_battle` under a driver and catches its return value in `result` and its
 * verdict in `game_over`; a victory gives true, while flight and defeat both give false and differ
 * in `game_over`. Tests that need the state inside the battle use the fixture's `start` or
 * `set_up` instead. The last test feeds lumps of random numbers through the same loop.
 */
#include "battle/battle.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "battle/arena.h"
#include "battle/rules/running.h"
#include "battle/set_up.h"
#include "core/audio/music.h"
#include "core/base/bstack.h"
#include "core/base/random.h"
#include "data/general/general_data.h"
#include "gamebuilder/music.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "script/timers.h"
#include "support/backend/mixer.h"
#include "support/files.h"
#include "support/open_audio.h"

namespace keldrave::test {
namespace {

class WholeBattle : public Arena {
protected:
    Driver& fight(int formation = 0) {
        if (count_active_heroes() == 0) gather();
        // The formation's number is captured by value because the battle goes on after `fight` has
        // returned.
        return player.emplace([=, this] { result = run_battle(formation, game_over); });
    }

    static int party_hp() { return party_stats[0].current[Stat::hp]; }

    // How set-up leaves a battle of the formation as it stands against one hero without HP.
    BattleOutcome outcome_at_set_up_without_hp() {
        // The order matters: HP is cleared after gathering and before set-up, which finds the
        // party there and doesn't gather it afresh.
        gather(1);
        party_stats[0].current[Stat::hp] = 0;
        set_up();
        return battle.battle_outcome;
    }

    bool game_over = false;
    std::optional<bool> result;
};

TEST_F(WholeBattle, AVictoryPaysAndTellsOfEverything) {
    const OpenAudio audio;
    for (const int id : {0, 1}) {
        game.song(id) = builder::midi_song("", {{.notes = builder::notes("C4")}});
    }
    game.formation(0).song = 0;
    game.general.victory_song = 1;
    game.general.level_up_keeps_mp = true;
    game.attack(0).mp_cost = game.attack(0).hp_cost = 1;
    game.hero(0).spell_lists[0] = {.name = "Magic", .spells = {{1, 2}}};
    new_attack(1, "Fire");
    game.item(1).name = "Potion";
    game.item(2).name = "Gem";
    game.enemy(0) = {.gold = 40, .experience = 25, .drops = {.item = 1, .chance = 100}};
    game.enemy(1) = {.gold = 40, .experience = 25, .drops = {.rare_item = 2, .rare_chance = 100}};
    line_up({0, 0, 1});

    Driver& keys = fight();
    keys.tap_until(Key::enter, [&] { return keys.shows("Found 120 Gold!"); });
    keys.wait_frames(5);
    keys.save_picture("battle_victory");
    EXPECT_SHOWN("Gained 75 Exp!");
    for (const char* line :
         {"2 levels for Ann", "Ann learned Fire", "Found 2 Potion", "Found a Gem"}) {
        keys.tap(Key::enter);
        keys.wait_frames(5);
        EXPECT_SHOWN(line);
    }
    keys.tap(Key::escape);
    keys.wait_until_finished(2);

    EXPECT_EQ(result, true);
    EXPECT_EQ(gold, 120);
    // Held items are counted from 1, so number 2 is item 1, the Potion that both copies of enemy 0
    // drop.
    EXPECT_EQ(count_item_held(2), 2);
    EXPECT_EQ(party_hp(), 100) << "refilled by the levels";
    // 20 - 3 * 1: three attacks cost 1 MP each, and `level_up_keeps_mp` stops the two levels from
    // refilling MP as they refill HP.
    EXPECT_EQ(party_stats[0].current[Stat::mp], 17);
    EXPECT_THAT(songs_started(), testing::ElementsAre(0, 1));
    EXPECT_EQ(get_music_volume(), 0);
    for (const VideoPage& page : video_pages) EXPECT_EQ(std::ranges::max(page), 0);
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(WholeBattle, AnEmptyFormationIsWonWithoutAKey) {
    // The test describes no formation 500, and the battle takes it as one without enemies.
    fight(500).wait_until_finished(2);
    EXPECT_EQ(result, true);
}

TEST_F(WholeBattle, HoldingCancelThroughTheVictoryLosesNothing) {
    for (int id = 0; id < 8; ++id) {
        game.item(id).name = "";
        game.enemy(id) = {.stats = {.speed = -50}, .drops = {.item = id, .chance = 100}};
    }
    line_up({0, 1, 2, 3, 4, 5, 6, 7});  // So slow that any attempt to run would succeed.
    gather();
    Driver& keys = fight();
    keys.hold(Key::escape);
    keys.wait_until_finished();
    EXPECT_EQ(result, true);
    for (int id = 0; id < 8; ++id) EXPECT_EQ(count_item_held(id + 1), 1) << "even without a name";
}

TEST_F(WholeBattle, AWipeOutEndsTheGame) {
    game.enemy(0).attacks = {0};
    game.enemy(0).stats.attack = 60;
    fight().wait_until_finished();
    EXPECT_EQ(result, false);
    EXPECT_TRUE(game_over);
    // Hits of 60 take 100 HP to 40 and then to 0, since HP stops there instead of reaching -20.
    EXPECT_EQ(party_hp(), 0);
    EXPECT_EQ(bstack_size(), 0);
}

TEST_F(WholeBattle, APartyThatComesInWithoutHpLosesTheGame) {
    game.enemy(0).attacks = {0};
    // `gather` comes first, since `fight` would otherwise open the game itself after the HP was
    // cleared.
    gather(2);
    party_stats[0].current[Stat::hp] = 0;
    party_stats[1].current[Stat::hp] = 0;
    fight().wait_until_finished(10);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(game_over);
}

TEST_F(WholeBattle, AFormationBeatenAtSetUpIsWonWithItsRewardsByAPartyWithoutHp) {
    // With no boss in the formation, this enemy is dead from set-up on, and the victory counts
    // before the party's missing HP does.
    game.enemy(0) = {.gold = 40, .dies_without_boss = true};
    gather(2);
    gold = 0;
    party_stats[0].current[Stat::hp] = 0;
    party_stats[1].current[Stat::hp] = 0;
    Driver& keys = fight();
    keys.wait_for_text("Found 40 Gold!", 5);
    keys.tap_until(
        Key::enter, [&] { return keys.finished(); }, 5);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(game_over);
    EXPECT_EQ(gold, 40);
}

TEST_F(WholeBattle, APartyWithoutHpIsLostWhenAnEnemysAttackOnItIsOver) {
    game.enemy(0).attacks = {0};
    gather(2);
    party_stats[0].current[Stat::hp] = 0;
    party_stats[1].current[Stat::hp] = 0;
    Driver& keys = start();
    keys.wait_until([&] { return battle.current_attack.has_value(); }, 10);
    // Heroes are combatants 0 to 3, so 4 is the first enemy, and it still picks heroes without HP
    // as targets.
    EXPECT_EQ(battle.attacker, 4);
    EXPECT_THAT(battle.target_lists[4], testing::Contains(testing::AnyOf(0, 1)));
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::undecided) << "until the attack is over";
    keys.wait_until([&] { return !battle.current_attack.has_value(); }, 10);
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::lost);
    keys.wait_until_finished(2);
    EXPECT_EQ(ending, BattleEnding::defeat);
}

TEST_F(WholeBattle, APartyWithoutHpHasLostAtOnceWhereNoEnemyCouldEverAct) {
    game.enemy(1) = {.stats = {.hp = 10, .aim = 100}, .attacks = {0}};
    line_up({0, 1});  // without attacks, and without speed
    EXPECT_EQ(outcome_at_set_up_without_hp(), BattleOutcome::lost);
}

// Enemy 1 could act but dies with its missing boss, and enemy 0 has nothing to do.
TEST_F(WholeBattle, AnEnemyThatDiesAtSetUpNeverActsAgainstAPartyWithoutHp) {
    game.enemy(1) = {.attacks = {0}, .dies_without_boss = true};
    line_up({0, 1});
    EXPECT_EQ(outcome_at_set_up_without_hp(), BattleOutcome::lost);
}

// As a save may leave the party, with nobody for the enemy's attack to hit.
TEST_F(WholeBattle, ABattleWithNoHeroOnTheFieldIsLostAtOnce) {
    game.enemy(0).attacks = {0};
    gather(1);
    party[0] = 0;
    // `Arena::set_up` would find the party empty and gather a new one, so the battle is set up by
    // hand.
    battle = {};
    set_up_battle(battle, 0);
    EXPECT_EQ(battle.battle_outcome, BattleOutcome::lost);
}

TEST_F(WholeBattle, AnEnemyWithOnlyAttacksForBeingAloneActsAgainstAPartyWithoutHp) {
    // With these the enemy counts as able to act, so set-up leaves the decision open instead of
    // declaring the party lost.
    game.enemy(0).lonely_attacks = {0};
    EXPECT_EQ(outcome_at_set_up_without_hp(), BattleOutcome::undecided);
}

TEST_F(WholeBattle, RunningAwayKeepsTheWoundsAndPaysNothing) {
    game.enemy(0).attacks = {0};
    game.enemy(1) = {.stats = {}, .gold = 50};
    line_up({0, 1});
    Driver& keys = fight();
    // The 10 HP lost here prove at the end that flight writes the wounds back to the party.
    keys.wait_for_text("90/100");
    keys.hold(Key::escape);
    keys.wait_until_finished();
    EXPECT_EQ(result, false);
    EXPECT_FALSE(game_over);
    EXPECT_EQ(party_hp(), 90);
    EXPECT_EQ(gold, 0);
}

TEST_F(WholeBattle, RunningCanBeForbiddenOrLeftToAnAttack) {
    game.attack(0).party_runs = true;
    game.enemy(1) = {.stats = {.hp = 40}, .forbids_running = true};
    line_up({1, 0});
    Driver& keys = start();
    keys.hold(Key::escape);
    keys.wait_for_text("CANNOT RUN!", 2);
    set_option(GameOption::no_running_by_cancel, true);
    keys.wait_frames(20);
    EXPECT_NOT_SHOWN("CANNOT RUN!");
    keys.release(Key::escape);

    keys.tap_until(Key::enter, [&] { return keys.shows("CANNOT RUN!"); });
    // The first attack took 40 HP to 20, but its escape was refused because of the enemy in slot
    // 4. The next hit takes the remaining 20, and with nobody left to forbid it the party gets
    // away, enemy 5 unhurt.
    EXPECT_EQ(hp(4), 20);
    keys.tap_until(Key::enter, [&] { return ending.has_value(); });
    EXPECT_EQ(ending, BattleEnding::escape);
    EXPECT_EQ(hp(5), 100);
}

TEST_F(WholeBattle, LettingGoEndsTheAttemptToRun) {
    // Against this speed an attempt has next to no chance, so the hero stays in the battle while
    // the test watches.
    game.enemy(0).stats.speed = 30000;
    Driver& keys = start();
    for (int tap = 0; tap < 10; ++tap) keys.tap({Key::escape, Key::left});
    EXPECT_FALSE(battle.sprites[0].mirrored);
    keys.hold(Key::escape);
    keys.wait_frames(40);
    EXPECT_TRUE(battle.sprites[0].mirrored);
    EXPECT_LE(battle.combatants[0].ready_meter, 50);
    keys.release(Key::escape);
    keys.wait_frames(2);
    EXPECT_FALSE(battle.sprites[0].mirrored);
}

TEST_F(WholeBattle, TheChanceToRunIsTheCountOver400AndTheEnemiesSpeed) {
    game.enemy(0).stats.speed = 25;
    line_up({0, 0, 0, 0});
    Driver& keys = start();
    keys.hold(Key::escape);
    keys.wait_frames(2);
    const auto escapes_in_1000 = [&](int count) {
        int escapes = 0;
        for (int i = 0; i < 1000; ++i) {
            battle.run_counter = count;
            try_run_away(battle);
            // A success is expected to leave `flee_timer` at 1; the exchange adds it to the tally
            // and clears it for the next try.
            escapes += std::exchange(battle.flee_timer, 0);
        }
        return escapes;
    };
    // The odds are count / (400 + 4 * 25): 250 of 500 is about half, and 500 of 500 is certain. A
    // count of 4 would give about 8 escapes in 1000, yet none may happen, so a count this low
    // doesn't allow one at all.
    EXPECT_EQ(escapes_in_1000(4), 0);
    EXPECT_NEAR(escapes_in_1000(250), 500, 50);
    EXPECT_EQ(escapes_in_1000(500), 1000);
}

TEST_F(WholeBattle, ATimerEndsItAsANormalEnd) {
    plot_timers[3] = {.count = 2, .speed = 5, .flags = PlotTimer::flag_ends_battle};
    // Starts out true so that the last check proves that the battle clears it.
    game_over = true;
    fight().wait_until_finished(2);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(game_over);
}

TEST_F(WholeBattle, AHeroWithoutHpLiesThereAndGetsNoMenu) {
    gather(2);
    party_stats[0].current[Stat::hp] = 0;
    start().wait_frames(60);
    EXPECT_EQ(battle.menu_hero, 1);
    EXPECT_EQ(battle.sprites[0].frame, to_int(Pose::dead));
    EXPECT_TRUE(battle.sprites[0].visible) << "it is cleared away when an attack is over";
}

// Mostly small numbers, so that the battle gets somewhere, with wild ones between them.
builder::Bytes wild_words(RandomGenerator& dice, int count) {
    constexpr std::array wild{-32768, -2, -1, 16, 100, 255, 32767};
    builder::Bytes content;
    for (; count > 0; --count) {
        // Picks run from 0 to 69: the first 7 choose a wild number, about one word in ten, and the
        // others fold to 0 to 8, as 69 % 9 = 6.
        const int pick = static_cast<int>(random_fraction(dice) * 70);
        content += words({pick < std::ssize(wild) ? wild[pick] : pick % 9});
    }
    return content;
}

TEST_F(WholeBattle, NoNumberInTheDataDoesHarm) {
    RandomGenerator dice;
    for (int round = 0; round < 12; ++round) {
        GameBuilder wild = game;
        wild.set_lump(".dt6", wild_words(dice, 40 * 9));
        wild.set_lump("attack.bin", wild_words(dice, 61 * 9));
        wild.set_lump(".dt1", wild_words(dice, 160 * 9));
        wild.set_lump(".for", wild_words(dice, 40));
        open_game(wild);
        party = {1, 2, INT_MAX, 3};
        for (PartySlot slot = 0; slot < active_party_size; ++slot) {
            // Even slots get the largest int and odd ones the smallest, but from slot 2 on the
            // current stats are a plain 300.
            const int extreme = slot % 2 == 0 ? INT_MAX : INT_MIN;
            party_stats[slot].current.fill(slot < 2 ? extreme : 300);
            party_stats[slot].maximum.fill(round % 2 == 0 ? extreme : 0);
            party_stats[slot].current[Stat::hits] = 0;
            equipment[slot].fill(extreme);
            battle_menu[slot] = {round % 9 + 1, extreme, -1, battle_menu_items};
        }
        Driver& keys = fight();
        // A wild battle may not decide itself, so after 100 ticks F4 ends it, and it must still
        // leave the stack empty.
        for (int tick = 0; tick < 100 && !keys.finished(); ++tick) {
            keys.tap({Key::enter, random_fraction(dice) < 0.1 ? Key::down : Key::left});
        }
        keys.tap(Key::f4);
        EXPECT_TRUE(keys.finished());
        EXPECT_EQ(bstack_size(), 0);
    }
}

}  // namespace
}  // namespace keldrave::test
