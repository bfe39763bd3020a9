/*
 * Plays attack animations in a battle and checks sprites, timing, damage, costs, chains and tags.
 * Changes to `game` come before set_up(), which builds the battle from them; edit() then alters
 * the attack inside that battle. perform() plays an attack to its end and returns the ticks it
 * took, while start_script() followed by animate() lets a test look between ticks. With the usual
 * attack, a hero's hit costs an enemy 20 of its 100 HP, and an enemy's hit costs a hero 10.
 */
#include <set>

#include "battle/animation/script.h"
#include "battle/arena.h"
#include "battle/rules/costs.h"
#include "core/base/bstack.h"
#include "core/base/random.h"
#include "data/general/tags.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using builder::Move;
using builder::Pattern;
using testing::ElementsAre;

// The tests call edit() after set_up(), as the change is made in the battle and not in `game`.
class Attacks : public Arena {
protected:
    // The attack as this battle will use it.
    AttackData& edit(int attack) { return battle.attacks_read[attack] = load_attack_data(attack); }

    Point place(SpriteSlot slot) const { return battle.sprites[slot].position; }

    int effects_shown() const {
        return static_cast<int>(std::count_if(battle.sprites.begin() + first_attack_sprite,
                                              battle.sprites.end(),
                                              [](const auto& sprite) { return sprite.visible; }));
    }
};

TEST_F(Attacks, EveryPatternWithEveryMoveHitsEachTargetOnceForEachHit) {
    game.attack(0).hits = 2;
    line_up({0, 0, 0});
    gather(3);
    // Each side attacks one target and then several; ids from 4 up are enemies.
    const std::vector<std::pair<CombatantId, TargetList>> bouts{
        {0, {4}}, {0, {4, 5, 6}}, {4, {1}}, {4, {0, 1, 2}}};
    for (int pattern = 0; pattern <= to_int(Pattern::no_animation); ++pattern) {
        for (int move = 0; move <= to_int(Move::teleport); ++move) {
            for (const auto& [attacker, targets] : bouts) {
                SCOPED_TRACE(testing::PrintToString(std::tuple(pattern, move, attacker, targets)));
                set_up();
                AttackData& attack = edit(0);
                attack.pattern = AnimationPattern{pattern};
                attack.attacker_animation = AttackerAnimation{move};
                perform(attacker, 0, targets);
                // Lets a recoil that outlasts the script run out before positions are compared.
                animate(10);

                for (const CombatantId id : targets) {
                    // Two hits from 100 HP: 100 - 2 * 20 = 60 by a hero, 100 - 2 * 10 = 80 by an
                    // enemy. A hit too many or too few on one target would show here.
                    ASSERT_EQ(hp(id), is_hero(attacker) ? 60 : 80);
                    // The last step of a recoil may come after everyone was sent home.
                    ASSERT_NEAR(place(id).x, battle.sprites[id].home.x, 2);
                }
                ASSERT_EQ(place(attacker), battle.sprites[attacker].home);
                // A jump takes its attacker out of sight, so that move alone leaves it hidden.
                ASSERT_EQ(battle.sprites[attacker].visible, move != to_int(Move::jump));
                ASSERT_EQ(effects_shown(), 0);
                // The script must have been read to its last value, with nothing left on the stack
                // for the next attack to meet.
                ASSERT_EQ(bstack_size(), 0);
            }
        }
    }
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(Attacks, AStrikeTickByTick) {
    game.hero(0).hand_points = {{{10, 1}, {-8, 2}}};
    game.item(0).handle_points = {{{3, 4}, {5, 6}}};
    set_up();
    start_script(0, 0, {4});

    animate(5);  // The walk.
    EXPECT_EQ(place(0), (Point{220, 82}));
    animate(4);  // It stands for three ticks.
    EXPECT_EQ(battle.sprites[0].frame, to_int(Pose::arm_raised));
    // The raised arm pairs the first hand point with the second handle point: 220 + 10 - 5 = 225
    // and 82 + 1 - 6 = 77.
    EXPECT_EQ(place(weapon_sprite), (Point{225, 77}));
    animate(3);
    EXPECT_EQ(battle.sprites[0].frame, to_int(Pose::striking));
    // The strike pairs the other two: 220 - 8 - 3 = 209 and 82 + 2 - 4 = 80.
    EXPECT_EQ(place(weapon_sprite), (Point{209, 80}));
    EXPECT_EQ(place(first_attack_sprite), (Point{60, 66}));
    animate();
    // Thirteen ticks in, the attack sprite is out but no damage is done; it falls in the
    // fourteenth.
    EXPECT_EQ(hp(4), 100);
    animate();
    EXPECT_EQ(hp(4), 80);
    animate(2);
    EXPECT_EQ(place(4), (Point{54, 80}));
    animate(7);  // Two ticks to recover and five to walk back.
    // Still running after 23 ticks and over after the 24th, which pins the length exactly.
    EXPECT_TRUE(battle.current_attack);
    animate();
    EXPECT_FALSE(battle.current_attack);
}

TEST_F(Attacks, WhereThePatternsStart) {
    // The enemy at (20, 30) aims at the hero, whom a sprite covers at (240, 74).
    struct Case {
        Pattern pattern;
        TargetList targets;
        SpriteSlot sprite;
        Point start;
        int altitude = 0;
        TargetSetting setting = TargetSetting::one;
    };
    game.attack(0).move = Move::spin;  // Keeps the sprites where they were put for a while.
    line_up({0});
    gather(2);
    // A drop starts straight above its target, 180 pixels up, and a meteor as high but beyond the
    // left edge, at x -50. A wave starts at y 165 instead of 74 for two targets, and also for a
    // single one if the setting is `all`.
    for (const Case& one : std::vector<Case>{
             {Pattern::drop, {0}, 12, {240, 74}, 180},
             {Pattern::projectile, {0}, 12, {70, 30}},
             {Pattern::reverse_projectile, {0, 1}, 13, {248, 94}},
             {Pattern::meteor, {0}, 12, {-50, 100}, 180},
             {Pattern::drive_by, {0}, 12, {-50, 74}},
             {Pattern::ring, {0}, 19, {210, 44}},
             {Pattern::ring, {0, 1}, 13, {248, 62}},
             {Pattern::wave, {0}, 23, {-50, 74}},
             {Pattern::wave, {0, 1}, 23, {-50, 165}},
             {Pattern::wave, {0}, 23, {-50, 165}, 0, TargetSetting::all},
         }) {
        SCOPED_TRACE(to_int(one.pattern));
        set_up();
        AttackData& attack = edit(0);
        attack.pattern = AnimationPattern{to_int(one.pattern)};
        attack.target_setting = one.setting;
        start_script(4, 0, one.targets);
        animate();
        EXPECT_EQ(place(one.sprite), one.start);
        EXPECT_EQ(battle.sprites[one.sprite].altitude, one.altitude);
        EXPECT_TRUE(battle.sprites[one.sprite].mirrored);
    }
}

TEST_F(Attacks, WhenThePatternsHitAndEnd) {
    struct Case {
        Pattern pattern;
        // Ticks count from 1: with `normal`, the HP are untouched after tick 2 and reduced after
        // tick 3.
        int hit_tick;
        int last_tick;
        TargetList targets{0};
    };
    game.attack(0).move = Move::stay;
    gather(2);
    for (const Case& one : std::vector<Case>{
             {Pattern::normal, 3, 8},
             {Pattern::drop, 6, 11},
             {Pattern::meteor, 9, 15},
             {Pattern::ring, 9, 15},
             {Pattern::ring, 12, 14, {0, 1}},
             {Pattern::wave, 28, 38},
             {Pattern::sequential_projectile, 6, 14},
             {Pattern::drive_by, 9, 19},
         }) {
        SCOPED_TRACE(to_int(one.pattern));
        set_up();
        edit(0).pattern = AnimationPattern{to_int(one.pattern)};
        EXPECT_EQ(perform(4, 0, one.targets), one.last_tick);
        animate(10);

        // The timed run above has already hurt the hero, so the second run starts from full HP.
        hp(0) = 100;
        start_script(4, 0, one.targets);
        animate(one.hit_tick - 1);
        EXPECT_EQ(hp(0), 100);
        animate();
        EXPECT_EQ(hp(0), 90);
        while (battle.current_attack) animate();
    }
}

TEST_F(Attacks, AnAttackerComesToTheNearSideOfItsTarget) {
    game.attack(0).move = Move::teleport;
    line_up({0});
    gather();
    // The enemy at x 20 is 34 pixels wide, so a hero to the right of it stands at 20 + 34 = 54. An
    // enemy comes to the left of the hero.
    for (const auto& [attacker, target, beside] :
         {std::tuple(0, 4, Point{54, 26}), std::tuple(4, 0, Point{208, 90})}) {
        set_up();
        start_script(attacker, 0, {target});
        animate();
        EXPECT_EQ(place(attacker), beside);
    }
}

TEST_F(Attacks, AHeroLandsOnItsTargetAndAnEnemyJumpsAway) {
    line_up({0});
    gather();
    set_up();
    edit(0).attacker_animation = AttackerAnimation::land;
    start_script(0, 0, {4});
    animate();
    // Centred on the enemy at (20, 30), 34 pixels square, with the feet on its bottom edge.
    EXPECT_EQ(place(0), (Point{21, 24}));
    // The place is already the target's; what remains of the landing is all in the altitude.
    EXPECT_EQ(battle.sprites[0].altitude, 180);
    EXPECT_EQ(battle.sprites[0].frame, to_int(Pose::arm_raised));
    EXPECT_TRUE(battle.sprites[0].visible);

    set_up();
    edit(0).attacker_animation = AttackerAnimation::jump;
    start_script(4, 0, {0});
    animate();
    EXPECT_EQ(place(4), (Point{27, 30}));  // 50 pixels in steps of round(50 / 7)
    EXPECT_EQ(battle.sprites[4].altitude, 20);
    animate(10);
    // After 11 ticks the 7 sideways steps are done, 20 + 7 * 7 = 69, while the climb has gone on
    // to 10 * 20 = 200.
    EXPECT_EQ(place(4), (Point{69, 30}));
    EXPECT_EQ(battle.sprites[4].altitude, 200);
    EXPECT_FALSE(battle.sprites[4].visible);
}

TEST_F(Attacks, AScatterDrawsTheHitsAndThenYBeforeX) {
    game.attack(0).move = Move::stay;
    game.attack(0).pattern = Pattern::scatter;
    set_up();
    // These draws repeat what the script will draw: one for its single hit, then y, then x.
    // Swapping any two would give other numbers from the same seed.
    seed_random(7);
    random_fraction();
    const int y = random_below(150);
    const int x = random_below(270);

    // Seeded again, so that the script gets the numbers just noted.
    seed_random(7);
    start_script(0, 0, {4});
    animate(6);
    EXPECT_NEAR(place(first_attack_sprite).x, x, 3);
    EXPECT_NEAR(place(first_attack_sprite).y, y, 3);
}

TEST_F(Attacks, AScriptOfAnyLengthIsPlayedWhole) {
    game.attack(0).hits = 300;
    game.attack(0).pattern = Pattern::projectile;
    game.attack(0).power = builder::power_of_stat(builder::StatId::counter);  // The least: 1.
    line_up({0, 0, 0, 0, 0, 0, 0, 0});
    set_up(4);
    const TargetList everyone = list_of(CombatantSet().set());
    // Three hundred hits of 1 would use up 100 HP long before the end; 1000 leaves 700 to compare,
    // for the attacker too, who is among the targets.
    for (const CombatantId id : everyone) hp(id) = 1000;
    start_script(0, 0, everyone);
    // Proves that the script is a long one and lies on the stack before it is played.
    EXPECT_GT(bstack_size(), 200'000);
    while (battle.current_attack) animate();
    for (const CombatantId id : everyone) EXPECT_EQ(hp(id), 700);
}

TEST_F(Attacks, OpcodesThatNoPatternWrites) {
    line_up({0, 0, 0, 0, 0});
    set_up();
    // Set by hand, since this script is not written by start_script().
    battle.current_attack = 0;
    battle.attacker = 0;
    battle.anim_phase = AnimPhase::playing;
    for (const int idle : {4, 12, 99, -1}) push_bstack(idle);
    anim_set_position(7, {5, 6}, false);
    anim_set_position(8, {5, 6}, false);
    push_bstack(1);
    anim_inflict(4);
    // A stack gives back the last value first, so the recording is turned round to be read in the
    // order written.
    reverse_bstack_recording(0);

    animate();
    EXPECT_FALSE(battle.current_attack);
    EXPECT_EQ(battle.slot_of(7).position, (Point{5, 6}));
    EXPECT_EQ(battle.slot_of(8).position, (Point{100, 30}));
    EXPECT_EQ(place(7), (Point{5, 6})) << "nobody is sent home";
    EXPECT_EQ(hp(4), 100);
}

TEST_F(Attacks, TheHitsStatAddsHits) {
    new_attack(1).no_extra_hits = true;
    set_up();
    stat(0, Stat::hits) = 2;
    const auto outcomes = [&](int attack) {
        std::set<int> left;
        // Thirty tries make it all but sure that each random outcome turns up. The HP go back to
        // 100 each time, or the tries would add up.
        for (int i = 0; i < 30; ++i) {
            hp(4) = 100;
            perform(0, attack, {4});
            left.insert(hp(4));
        }
        return left;
    };
    // One hit of its own and 0 to 2 more, at 20 HP each, leave 80, 60 or 40; the set sorts them.
    EXPECT_THAT(outcomes(0), ElementsAre(40, 60, 80));
    EXPECT_THAT(outcomes(1), ElementsAre(80));
}

TEST_F(Attacks, CostsArePaidOnceAndOnlyForAHit) {
    builder::Attack& attack = game.attack(0);
    attack.hits = 2;
    attack.mp_cost = 10;
    attack.hp_cost = 7;
    attack.money_cost = -50;
    attack.item_costs = {{1, 2}, {2, -3}};
    new_attack(1).hits = 0;
    new_attack(2).pattern = Pattern{11};
    game.item(2);
    line_up({0, 0});
    set_up();
    add_items(2, 5);
    stat(0, Stat::focus) = 50;

    perform(0, 1, {4});
    EXPECT_EQ(perform(0, 2, {4}), 1);
    EXPECT_EQ(perform(0, 0, {6}), 0) << "nobody is there";
    // Both still have their 100: nothing was hit, and the attacker paid no HP.
    EXPECT_EQ(hp(4) + hp(0), 200);

    perform(0, 0, {4, 5});
    // Focus of 50 halves the cost of 10, so 20 - 5 = 15. Two hits on each of two targets still
    // cost this only once.
    EXPECT_EQ(stat(0, Stat::mp), 15);
    EXPECT_EQ(hp(0), 93);
    // A negative cost pays out: -50 brings 50 gold, and the -3 above brings three items.
    EXPECT_EQ(gold, 50);
    EXPECT_EQ(battle.combatants[0].damage_text.text, "-50$+");
    // Item 1 of the costs is held under number 2, hence 5 - 2 = 3.
    EXPECT_EQ(count_item_held(2), 3);
    EXPECT_EQ(count_item_held(3), 3);
}

TEST_F(Attacks, FocusBeyondAHundredMakesASpellFreeButGivesNoMp) {
    game.attack(0).mp_cost = 10;
    set_up();
    // Reduced by 200 per cent, a cost of 10 would come to -10 and hand out MP; it stops at 0
    // instead.
    stat(0, Stat::focus) = 200;
    perform(0, 0, {4});
    EXPECT_EQ(hp(4), 80);
    EXPECT_EQ(stat(0, Stat::mp), 20);
    EXPECT_EQ(maximum(0, Stat::mp), 20);
}

TEST_F(Attacks, WhatCanBeAfforded) {
    game.item(1);
    set_up();
    AttackData attack{.mp_cost = 10};
    stat(0, Stat::mp) = 9;
    EXPECT_FALSE(can_afford(battle, attack, 0));
    // The cost falls from 10 to 5, which 9 MP cover.
    stat(0, Stat::focus) = 50;
    EXPECT_TRUE(can_afford(battle, attack, 0));
    // With a level given, that level's own count must not be empty, whatever MP the hero has.
    level_mp[0][3] = 0;
    EXPECT_FALSE(can_afford(battle, attack, 0, 3));

    // HP and money are no bar: once the item is held, a cost of 999 in each can be afforded. The
    // missing item is what makes the first check fail.
    attack = {.hp_cost = 999, .money_cost = 999, .item_costs = {{{2, 1}}}};
    EXPECT_FALSE(can_afford(battle, attack, 0));
    EXPECT_TRUE(can_afford(battle, attack, 4)) << "enemies need no items";
    add_items(2, 1);
    // Bars only attacks that have the flag set below, so the next check still passes.
    stat(0, Stat::mute) = 999;
    EXPECT_TRUE(can_afford(battle, attack, 0));
    attack.set(AttackFlag::blocked_by_mute);
    EXPECT_FALSE(can_afford(battle, attack, 0));
}

TEST_F(Attacks, Chains) {
    new_attack(1).chains_to = 0;
    new_attack(2).chains_to = 3;
    // The delay keeps attack 3 from following at once, so it is queued with a delay of 9 and aimed
    // at its user, combatant 0.
    new_attack(3).delay = 9;
    game.attack(3).targets = builder::Targets::self;
    new_attack(4).chains_to = 0;
    game.attack(4).chain_chance = 0;
    new_attack(5).chains_to = 0;
    game.attack(5).chains_only_on_hit = game.attack(5).fails_if_muted = true;
    line_up({0, 0});
    set_up();

    perform(0, 1, {5});
    EXPECT_EQ(hp(5), 60) << "at once, on the same target";

    perform(0, 2, {5});
    EXPECT_EQ(battle.combatants[0].queued_attack, 3);
    EXPECT_EQ(battle.combatants[0].attack_delay, 9);
    EXPECT_THAT(battle.target_lists[0], ElementsAre(0));

    perform(0, 4, {4});
    // One hit of 20 only, as a chance of 0 never chains.
    EXPECT_EQ(hp(4), 80);
    // Attack 5 now misses, and it chains only on a hit, so the HP stay at 80.
    stat(4, Stat::mute) = 1;
    perform(0, 5, {4});
    EXPECT_EQ(hp(4), 80);
}

TEST_F(Attacks, TagRules) {
    using enum builder::TagEvent;
    // A negative number turns its tag off, and the third value is a condition. Using the attack
    // turns tag 10 on first, which lets the hit turn tag 11 off.
    new_attack(1).tag_rules = {{{10, use}, {-11, hit, 10}}};
    new_attack(2).tag_rules = {{{12, miss}, {13, kill, -14}}};
    game.attack(2).fails_if_muted = true;
    set_up();
    // Turned on beforehand, or finding it off afterwards would prove nothing.
    set_tag(11, true);
    perform(0, 1, {4});
    EXPECT_TRUE(tag_is_on(10));
    EXPECT_FALSE(tag_is_on(11));

    // This one hits without killing, so neither the miss rule nor the kill rule applies.
    perform(0, 2, {4});
    EXPECT_FALSE(tag_is_on(12) || tag_is_on(13));
    stat(4, Stat::mute) = 1;
    perform(0, 2, {4});
    EXPECT_TRUE(tag_is_on(12));
    // At 1000 the attack hits again, and 1 HP makes that hit a kill; the condition -14 holds
    // because tag 14 is off.
    stat(4, Stat::mute) = 1000;
    hp(4) = 1;
    perform(0, 2, {4});
    EXPECT_TRUE(tag_is_on(13));
}

TEST_F(Attacks, AHitCanCancelWhatTheTargetHasQueued) {
    new_attack(1).cancels_attack = true;
    new_attack(2).cannot_be_cancelled = true;
    line_up({0, 0});
    set_up();
    battle.combatants[4].queued_attack = 0;
    // Attack 2 is the one that cannot be cancelled, so the same hit must leave it queued.
    battle.combatants[5].queued_attack = 2;
    perform(0, 1, {4, 5});
    EXPECT_FALSE(battle.combatants[4].queued_attack);
    EXPECT_EQ(battle.combatants[5].queued_attack, 2);
}

TEST_F(Attacks, FrameCycles) {
    // A wave from an attacker who stays put keeps its sprite up long enough to read 24 frames.
    game.attack(0).move = Move::stay;
    game.attack(0).pattern = Pattern::wave;
    gather();
    const auto frames = [&](FrameCycle cycle, int ticks) {
        set_up();
        edit(0).frame_cycle = cycle;
        start_script(0, 0, {4});
        std::string digits;
        for (; ticks > 0; --ticks) {
            animate();
            digits += std::to_string(battle.sprites[first_attack_sprite].frame);
        }
        return digits;
    };
    // The first frame lasts one tick and the later ones two: 0, 11, 22, 00, 11. Going back and
    // forth, 2 is not repeated at the turn: 0, 11, 22, 11, 00.
    EXPECT_EQ(frames(FrameCycle::forward, 9), "011220011");
    EXPECT_EQ(frames(FrameCycle::backward, 9), "211002211");
    EXPECT_EQ(frames(FrameCycle::back_and_forth, 9), "011221100");
    // Over 24 ticks all three frames should turn up; the set drops repeats and order.
    const std::string drawn = frames(FrameCycle::random, 24);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre('0', '1', '2'));
}

}  // namespace
}  // namespace keldrave::test
