/*
 * Plays the battle menus by keys, from the hero's own menu through spell and item lists to the
 * choice of targets. `open` gathers the party, hands out items, starts the battle and brings up
 * the menu. A finished choice only queues an attack on the hero, so tests look at `queued_attack`
 * first and call `finish_attack` before they check HP, MP and item counts.
 */
#include "battle/arena.h"
#include "core/video/ui_colors.h"
#include "party/roster.h"
#include "party/rules/inventory.h"

namespace keldrave::test {
namespace {

using builder::SpellCost;
using builder::Spread;
using testing::ElementsAre;

// Ann's menu is Attack, Magic, Chants, Luck and Item.
class BattleMenus : public Arena {
protected:
    BattleMenus() {
        new_attack(1, "Fire").mp_cost = 6;
        game.attack(1).description = "Burns one foe";
        new_attack(2, "Doom").mp_cost = 99;
        new_attack(3, "Revive").targets = builder::Targets::dead_allies;
        game.attack(3).heals = true;
        // With 20 MP Ann can pay for Fire but not for Doom at 99. Luck has one empty place beside
        // Doom, so its random pick can only be attack 2.
        game.hero(0).spell_lists = {{{"Magic", SpellCost::mp, {{1}, {2}}},
                                     {"Empty"},
                                     {"Chants", SpellCost::level_mp, {{0}}},
                                     {"Luck", SpellCost::random, {{builder::none}, {2}}}}};
        game.hero(0).hides_empty_lists = true;
        game.item(1) = {"Bomb", "Goes bang", 0, builder::ItemUse::consumed, 0};
        game.item(2) = {"Feather", "Raises the dead", 0, builder::ItemUse::consumed, 3};
        game.item(3).name = "Stone";
        game.enemy(0).name = "Slime";
        // Places 0, 1 and 4 are filled, which makes the foes combatants 4, 5 and 8, the last alone
        // in the second column.
        line_up({0, 0, builder::none, builder::none, 0});
    }

    Driver& open(int heroes = 1) {
        gather(heroes);
        for (const int item : {1, 2, 3}) add_items(item + 1, 1);
        Driver& keys = start();
        open_menu();
        return keys;
    }

    void finish_attack() {
        // Without this wait the next one could end at once, before the queued attack has begun.
        player->wait_until([&] { return battle.current_attack.has_value(); });
        player->wait_until([&] { return !battle.current_attack; });
    }

    // Bound before `set_up` assigns a fresh state to `battle`, so it relies on the combatants
    // staying where they are.
    Combatant& ann = battle.combatants[0];
};

TEST_F(BattleMenus, ASpellIsChosenAimedAndPaid) {
    Driver& keys = open();
    EXPECT_NOT_SHOWN("Empty");
    EXPECT_EQ(position_of("Item"), (Point{228, 41}));
    keys.save_picture("battle_menu");

    keys.tap({Key::down, Key::enter});
    EXPECT_EQ(position_of("Burns one foe"), (Point{9, 77}));
    EXPECT_EQ(position_of("6 MP 20/20"), (Point{228, 90}));
    EXPECT_EQ(color_of("Doom"), 8);
    keys.save_picture("battle_spells");

    keys.tap({Key::right, Key::enter, Key::right, Key::enter});
    EXPECT_FALSE(ann.queued_attack) << "neither too dear a spell nor an empty place";
    EXPECT_NE(shown_pixel(230, 10), ui_colors[UiColor::highlight]) << "an empty place has no bar";
    keys.tap({Key::up, Key::down, Key::enter, Key::down});
    EXPECT_EQ(position_of("Slime"), (Point{18, 60}));
    keys.save_picture("battle_targeting");

    keys.tap(Key::enter);
    finish_attack();
    EXPECT_EQ(hp(5), 80);
    EXPECT_EQ(stat(0, Stat::mp), 14);
}

TEST_F(BattleMenus, LevelMpIsTakenOnlyByTheSpellThatIsCast) {
    Driver& keys = open();
    level_mp[0][0] = 2;
    keys.tap({Key::down, Key::down, Key::enter});
    EXPECT_SHOWN("Level 1:   2");
    // The chant is chosen and then dropped with Alt for a plain attack, which must not charge the
    // level MP that the chant would have cost.
    keys.tap({Key::enter, Key::alt, Key::up, Key::up, Key::enter, Key::enter});
    finish_attack();
    EXPECT_EQ(level_mp[0][0], 2);

    open_menu();
    keys.tap({Key::down, Key::down, Key::enter, Key::enter, Key::enter});
    finish_attack();
    EXPECT_EQ(level_mp[0][0], 1);
}

TEST_F(BattleMenus, ARandomListCastsWhateverItCosts) {
    // The cursor wraps from Attack up to Item, then reaches Luck. Doom is queued although it costs
    // 99 MP.
    open().tap({Key::up, Key::up, Key::enter});
    EXPECT_EQ(ann.queued_attack, 2);
}

TEST_F(BattleMenus, AnAttackMayBeGreyedOut) {
    game.attack(0).mp_cost = 21;
    game.attack(0).greyed_when_unaffordable = true;
    Driver& keys = open();
    keys.tap(Key::enter);
    EXPECT_FALSE(ann.queued_attack);
    stat(0, Stat::mp) = 21;
    keys.tap(Key::enter);
    EXPECT_EQ(ann.queued_attack, 0);
}

TEST_F(BattleMenus, CancelOffersTheNextHero) {
    Driver& keys = open(2);
    battle.combatants[1].ready_meter = full_ready_meter;
    keys.tap(Key::escape);
    keys.wait_frames(1);
    EXPECT_EQ(battle.menu_hero, 1);
    keys.tap(Key::escape);
    keys.wait_frames(3);
    EXPECT_EQ(battle.menu_hero, 0);
}

TEST_F(BattleMenus, AnItemIsTakenWhenItStrikes) {
    Driver& keys = open();
    keys.tap({Key::up, Key::enter});
    EXPECT_SHOWN("Goes bang");
    keys.save_picture("battle_items");
    keys.tap({Key::right, Key::right, Key::enter});
    EXPECT_FALSE(ann.queued_attack) << "a stone is of no use";

    keys.tap({Key::left, Key::left, Key::enter, Key::enter});
    EXPECT_EQ(count_item_held(2), 1);
    finish_attack();
    EXPECT_EQ(count_item_held(2), 0);
    EXPECT_FALSE(battle.usable_slots[0]);
}

TEST_F(BattleMenus, OfTwoWhoChoseTheLastItemOnlyTheFirstStrikes) {
    // The delay holds Ann's Bomb back long enough for Bob to choose the same one. One strike takes
    // 20, so 80 HP left means the second never came.
    game.attack(0).delay = 30;
    Driver& keys = open(2);
    keys.tap({Key::up, Key::enter, Key::enter, Key::enter});
    open_menu(1);
    keys.tap({Key::up, Key::enter, Key::enter, Key::enter});
    const Combatant& bob = battle.combatants[1];
    ASSERT_TRUE(ann.queued_attack && bob.queued_attack);

    keys.wait_until(
        [&] { return !ann.queued_attack && !bob.queued_attack && !battle.current_attack; });
    EXPECT_EQ(hp(4), 80);
    EXPECT_EQ(count_item_held(2), 0);
}

TEST_F(BattleMenus, AnItemWithoutATargetIsNotLostToTheNextAttack) {
    Driver& keys = open();
    // The Feather needs a dead ally, and Ann is alone, so there is nobody to aim at. The weapon
    // attack that follows must not use up the Feather chosen before it.
    keys.tap({Key::up, Key::enter, Key::right, Key::enter});
    EXPECT_EQ(battle.targeting, TargetingPhase::off);
    keys.tap({Key::down, Key::enter, Key::enter});
    finish_attack();
    EXPECT_EQ(hp(4), 80);
    EXPECT_EQ(count_item_held(3), 1);
}

TEST_F(BattleMenus, TheDeadCanBeRaised) {
    Driver& keys = open(2);
    hp(1) = 1;
    // Bob dies by an attack, not by a changed number, so that his sprite goes through death as
    // well. The Feather's heal then takes him from 0 to 20.
    perform(4, 0, {1});
    keys.tap({Key::up, Key::enter, Key::right, Key::enter, Key::enter});
    finish_attack();
    EXPECT_EQ(hp(1), 20);
    EXPECT_TRUE(battle.sprites[1].visible);
    EXPECT_EQ(battle.sprites[1].frame, to_int(Pose::standing));
}

TEST_F(BattleMenus, TheItemListScrollsAndPages) {
    Driver& keys = open();
    const auto view = [&] { return Point{battle.item_menu.cursor, battle.item_menu.first_shown}; };
    keys.tap({Key::up, Key::enter, Key::up, Key::right});
    keys.tap(Key::down, 9);
    // Three items stand in a row: nine rows down from 1 is 1 + 9 * 3 = 28. Paging stops at either
    // end but keeps the column, as 28, 196 and 1 all leave 1 when divided by 3.
    EXPECT_EQ(view(), (Point{28, 3}));
    keys.tap(Key::page_down, 7);
    EXPECT_EQ(view(), (Point{196, 171}));
    keys.tap(Key::page_up, 8);
    EXPECT_EQ(view(), (Point{1, 0}));
}

TEST_F(BattleMenus, TheCursorSpreadsPastTheLastTarget) {
    game.attack(0).spread = Spread::one_or_all;
    Driver& keys = open();
    keys.tap({Key::enter, Key::right});
    EXPECT_EQ(battle.target_cursor.position, 8);
    // Right from 8, the last target, selects all, and left takes that back. The next two lefts go
    // to 4 and then past it, which selects all from the other side.
    keys.tap({Key::right, Key::left});
    EXPECT_TRUE(battle.target_cursor.selected.none());
    keys.tap({Key::left, Key::left, Key::enter});
    EXPECT_THAT(battle.target_lists[0], ElementsAre(4, 5, 8));
}

TEST_F(BattleMenus, OtherSettingsLeaveNoChoice) {
    Driver& keys = open();
    AttackData& attack = battle.attacks_read.at(0);
    const auto aim = [&](TargetSetting setting) {
        attack.target_setting = setting;
        for (const CombatantId id : {4, 5, 8}) hp(id) = 100;
        open_menu();
        keys.tap({Key::enter, Key::down, Key::enter});
        finish_attack();
        return battle.target_lists[0];
    };
    EXPECT_THAT(aim(TargetSetting::all), ElementsAre(4, 5, 8));
    EXPECT_THAT(aim(TargetSetting::first), ElementsAre(4));
    EXPECT_THAT(aim(TargetSetting::random), ElementsAre(testing::AnyOf(4, 5, 8)));

    attack.set(AttackFlag::aims_automatically);
    open_menu();
    keys.tap(Key::enter);
    EXPECT_FALSE(battle.menu_hero || ann.ready_flag);
    EXPECT_THAT(battle.target_lists[0], ElementsAre(4));
}

TEST_F(BattleMenus, TheCursorLeavesATargetThatDies) {
    Driver& keys = open(2);
    keys.tap({Key::enter, Key::down});
    hp(5) = hp(8) = 1;
    perform(1, 0, {5});
    // When 5 dies the cursor moves on to 8. When 8 dies too, aiming ends although 4 still lives,
    // and the menu stays Ann's.
    EXPECT_EQ(battle.target_cursor.position, 8);
    perform(1, 0, {8});
    EXPECT_EQ(battle.targeting, TargetingPhase::off);
    EXPECT_EQ(battle.menu_hero, 0);
}

}  // namespace
}  // namespace keldrave::test
