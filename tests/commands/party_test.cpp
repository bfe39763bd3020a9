/*
 * Checks the script commands for money, items, the lineup, stats, experience, spells and the
 * party's screens, by running tables of them in small games built for the purpose. The rows of a
 * table change one party step by step, so their order matters. Party slots run from 0 to 40, and
 * slot 40 serves both as the last reserve place and as the target of arguments that are too high.
 * Some commands clamp a bad slot and others refuse it, and the expected logs tell which.
 */
#include "commands/scripted_play.h"
#include "party/roster.h"

namespace keldrave::test {
namespace {

// Hero 0 is in the party. All three have 100 HP at level 0 and gain some with each level.
GameBuilder three_heroes() {
    GameBuilder game;
    game.attack(1) = {.name = "Cure",
                      .targets = builder::Targets::allies,
                      .heals = true,
                      .usable_outside_battle = true};
    game.attack(2).name = "Fire";
    game.attack(3).name = "Ice";
    for (int id = 0; id < 3; ++id) {
        builder::Hero& hero = game.hero(id);
        // The copy has to come before the new HP. It keeps the other stats the same at every
        // level, so that only HP grows.
        hero.stats_at_99 = hero.stats;
        hero.stats_at_99->hp = 2852;
        // Each pair is an attack and the level that brings it: Cure and Fire come at level 1, Ice
        // only by teaching. The spell commands number attacks one higher, so Cure is 2 and Ice is
        // 4 there.
        hero.spell_lists[1] = {.name = "Magic", .spells = {{1, 1}, {2, 1}, {3, builder::none}}};
    }
    return game;
}

// A negative set_money is ignored, so 10 less 4 leaves 6. Paying yields -1 on success and 0 when
// the money falls short. Losing money stops at 0, even from -5, while giving a negative amount may
// go below it. Paying the lowest integer would bring in more than an integer holds, so the sum
// stops at the highest, and one more changes nothing.
TEST(MoneyCommands, TheySaturate) {
    ScriptedPlay().run({
        {cmd::set_money(10)},
        {cmd::set_money(-1)},
        {cmd::pay_money(11), 0},
        {cmd::pay_money(4), -1},
        {cmd::party_money(), 6},
        {cmd::pay_money(6), -1},
        {cmd::lose_money(7)},
        {cmd::party_money(), 0},
        {cmd::give_money(-5)},
        {cmd::party_money(), -5},
        {cmd::lose_money(highest)},
        {cmd::party_money(), 0},
        {cmd::pay_money(lowest), -1},
        {cmd::give_money(1)},
        {cmd::party_money(), highest},
    });
}

// Negative amounts are ignored, which leaves 120 - 20 = 100 rings. Equipment slots count from 1,
// the weapon, to 5, and 0 means that the hero cannot wear the item. Slot 99 therefore becomes 5,
// and slot 0 becomes 1. A worn ring leaves the inventory and sets its tag until it is taken off.
// Taking off the weapon puts the default weapon in its place, without drawing on the inventory or
// adding to it.
TEST(ItemCommands, InventoryAndEquipment) {
    GameBuilder game;
    game.hero(1);
    game.item(1) = {.name = "Axe", .worn = builder::Worn::weapon, .bonus = {.attack = 5}};
    game.item(2) = {.name = "Ring",
                    .worn = builder::Worn::armor_4,
                    .wearers = std::vector{0},
                    .equipped_tag = 9};
    ScriptedPlay play(game);
    play.run({
        {cmd::get_item(3, 1)},
        {cmd::get_item(2, 120)},
        {cmd::get_item(2, -5)},
        {cmd::delete_item(2, 20)},
        {cmd::delete_item(2, -5)},
        {cmd::count_item(2), 100},
        {cmd::add_hero(1)},
        {cmd::equip_where(0, 2), 5},
        {cmd::equip_where(1, 2), 0},
        {cmd::equip_where(2, 1), 0},
        {cmd::equip_where(41, 2), 0},
        {cmd::force_equip(0, 99, 2)},
        {cmd::equipped_item(0, 5), 2},
        {cmd::check_tag(9), 1},
        {cmd::count_item(2), 99},
        {cmd::unequip(0, 5)},
        {cmd::equipped_item(0, 5), -1},
        {cmd::equipped_item(41, 5), 0},
        {cmd::check_tag(9), 0},
        {cmd::set_default_weapon(0, 1)},
        {cmd::get_default_weapon(0), 1},
        {cmd::get_default_weapon(40), -1},
        {cmd::get_default_weapon(41), 0},
        {cmd::unequip(0, 0)},
        {cmd::equipped_item(0, 1), 1},
        {cmd::get_hero_stat(0, 2, 1), 25},
        {cmd::count_item(0) + cmd::count_item(1), 0},
    });
    EXPECT_THAT(play.log(), ElementsAre("get item: invalid item ID 3",
                                        "equip where: invalid hero party slot 41"));
}

// Each tag yields 1 when set, so a sum of 2 means both are on. They stay on while one key is left,
// and deleting 5 of the remaining 1 removes it and clears both.
TEST(ItemCommands, GivingAndTakingRefreshTheItemTagsAtOnce) {
    GameBuilder game;
    game.item(1) = {.name = "Key", .have_tag = 11, .inventory_tag = 12};
    ScriptedPlay play(game);
    play.run({
        {cmd::check_tag(11), 0},
        {cmd::get_item(1, 2)},
        {cmd::check_tag(11) + cmd::check_tag(12), 2},
        {cmd::delete_item(1, 1)},
        {cmd::check_tag(11) + cmd::check_tag(12), 2},
        {cmd::delete_item(1, 5)},
        {cmd::check_tag(11) + cmd::check_tag(12), 0},
    });
}

// The only hero cannot be deleted, and hero 3 does not exist, so three of the active slots are
// still free. Swapping out sends hero 0 to slot 40. Ranks skip empty slots and leave out the
// reserve: heroes 2 and 1 in slots 1 and 2 have ranks 0 and 1. The swap of slots -9 and 99 is
// taken as 0 and 40. Once heroes 1 and 2 are deleted, hero 0 comes back from the reserve to slot
// 0, so the active party is not left empty.
TEST(LineupCommands, HeroesComeGoAndChangePlaces) {
    ScriptedPlay play(three_heroes());
    play.run({
        {cmd::delete_hero(0)},
        {cmd::add_hero(3)},
        {cmd::free_active_slots(), 3},
        {cmd::add_hero(2)},
        {cmd::add_hero(1)},
        {cmd::swap_out_hero(0)},
        {cmd::find_hero(0), 40},
        {cmd::find_hero(-1), 0},
        {cmd::find_hero(7), -1},
        {cmd::leader(), 2},
        {cmd::hero_by_slot(0), -1},
        {cmd::hero_by_slot(41), -1},
        {cmd::hero_by_rank(1), 1},
        {cmd::hero_by_rank(2), -1},
        {cmd::rank_of_hero(1), 1},
        {cmd::rank_of_hero(0), -1},
        {cmd::swap_in_hero(0)},
        {cmd::leader(), 0},
        {cmd::swap_party_slots(-9, 99)},
        {cmd::hero_by_slot(40), 0},
        {cmd::delete_hero(1)},
        {cmd::delete_hero(2)},
        {cmd::hero_by_slot(0), 0},
        {cmd::lock_hero(0)},
    });
    EXPECT_TRUE(is_slot_locked(0));
    // The loop asks for more heroes than fit. The party stops at 38, in slots 0 to 37, although
    // slots up to 40 exist.
    play.run({
        {cmd::unlock_hero(0)},
        {for_(local_var(0), 1, 45, {cmd::add_hero(1)})},
        {cmd::hero_by_slot(37), 1},
        {cmd::hero_by_slot(38), -1},
    });
    EXPECT_FALSE(is_slot_locked(0));
}

// Statistic type 0 is the current value and 1 the maximum, so -1 sets the current HP and 7 reads
// the maximum of 100. Pictures stop at the highest sprite built, 3 for heroes and 1 for
// walkabouts. Slot 41 is an exception for set_hero_picture: it is ignored, not clamped, and slot
// 40 keeps picture 0.
TEST(StatCommands, MostArgumentsAreClamped) {
    GameBuilder game;
    game.sprite(builder::SpriteKind::hero, 3);
    game.sprite(builder::SpriteKind::walkabout, 1).frames = {builder::Grid::filled(1)};
    ScriptedPlay play(game);
    play.run({
        {cmd::set_hero_stat(-1, -1, 55, -1)},
        {cmd::get_hero_stat(0, 0, 0), 55},
        {cmd::get_hero_stat(0, 0, 7), 100},
        {cmd::set_hero_stat(99, 99, 6, 1)},
        {cmd::get_hero_stat(40, 13, 1), 6},
        {cmd::set_hero_picture(0, 99, 0)},
        {cmd::set_hero_picture(0, 99, 5)},
        {cmd::set_hero_picture(41, 1, 0)},
        {cmd::get_hero_picture(-1, 0), 3},
        {cmd::get_hero_picture(0, -5), 3},
        {cmd::get_hero_picture(0, 1), 1},
        {cmd::get_hero_picture(40, 0), 0},
        {cmd::set_hero_palette(0, 40'000, 0)},
        {cmd::set_hero_palette(0, -9, 1)},
        {cmd::get_hero_palette(0, 0), 32'767},
        {cmd::get_hero_palette(0, 1), -1},
    });
    // The new walkabout must also be what the map draws, not just what the command reads back.
    EXPECT_EQ(play.pixel(110, 110), 25);
}

// The first three levels take 30, 41 and 54 points, and bring 8, 9 and 9 HP.
TEST(ExperienceCommands, LevelsAndTheSpellsTheyBring) {
    ScriptedPlay(three_heroes())
        .run({
            {cmd::experience_for_level(3), 125},
            {cmd::give_experience(0, 75)},
            {cmd::levels_gained(0), 2},
            {cmd::get_hero_stat(0, 0, 1), 117},
            {cmd::total_experience(0), 75},
            {cmd::experience_needed(0), 50},
            {cmd::spell_learned(0, -1), 2},
            {cmd::spell_learned(0, 1), 2},
            {cmd::spell_learned(0, 2), 0},
            {cmd::set_hero_level(0, -1, 1)},
            {cmd::knows_spell(0, 2), 1},
            {cmd::set_hero_level(0, 0, 1)},
            {cmd::levels_gained(0), -2},
            {cmd::knows_spell(0, 2), 0},
            {cmd::add_hero(1)},
            {cmd::swap_out_hero(1)},
            {cmd::set_experience(40, 30, 0)},
            {cmd::spell_learned(40, -1), 2},
            {cmd::give_experience(0, 1)},
            {cmd::spell_learned(40, -1), 0},
            {cmd::set_experience(40, 0, 0)},
            {cmd::knows_spell(40, 2), 1},
            {cmd::set_experience(40, 30, 0)},
            {cmd::set_experience(40, 0, 1)},
            {cmd::knows_spell(40, 2), 0},
            {cmd::total_experience(41), 0},
        });
}

// Slot -1 shares the points among the living, here two. Halves go to the even neighbour: 25 / 2 =
// 12.5 gives 12, and 3 / 2 = 1.5 gives 2, hence 14. The fallen hero gains a level's maximum HP but
// stays at 0, and 31 points, still level 1, do not add the 8 HP again.
TEST(ExperienceCommands, TheLivingShareItAndNoLevelIsAppliedTwice) {
    ScriptedPlay(three_heroes())
        .run({
            {cmd::add_hero(1)},
            {cmd::add_hero(2)},
            {cmd::give_experience(1, 30)},
            {cmd::set_hero_stat(1, 0, 0, 0)},
            {cmd::give_experience(-1, 25)},
            {cmd::total_experience(0), 12},
            {cmd::total_experience(1), 30},
            {cmd::total_experience(2), 12},
            {cmd::get_hero_stat(1, 0, 0), 0},
            {cmd::get_hero_stat(1, 0, 1), 108},
            {cmd::set_experience(1, 31, 0)},
            {cmd::get_hero_stat(1, 0, 1), 108},
            {cmd::give_experience(-1, 3)},
            {cmd::total_experience(0), 14},
        });
}

// With a last argument of 1, can_learn_spell asks about learning by level, which Ice has none for,
// and with 0 about teaching. Ice then stands in two lists, and one forget_spell removes both, so
// the second yields 0. Spell 0 marks an empty place and is never known. Caster -1 means nobody,
// while -2 is refused, and the cure stops at the maximum of 100.
TEST(SpellCommands, ListsChargesAndCures) {
    ScriptedPlay play(three_heroes());
    play.run({
        {cmd::can_learn_spell(0, 4, 1), 0},
        {cmd::can_learn_spell(-3, 4, 0), 1},
        {cmd::can_learn_spell(99, 4, 0), 0},
        {cmd::teach_spell(0, 4, 0), 1},
        {cmd::teach_spell(0, 4, 0), 0},
        {cmd::read_spell(0, 1, 2), 4},
        {cmd::read_spell(0, 0, 26), 0},
        {cmd::write_spell(0, 3, 23, 4)},
        {cmd::write_spell(0, 3, 23, -1)},
        {cmd::read_spell(0, 3, 23), 4},
        {cmd::knows_spell(0, 0), 0},
        {cmd::forget_spell(0, 4), 1},
        {cmd::forget_spell(0, 4), 0},
        {cmd::set_level_mp(0, 7, 3)},
        {cmd::get_level_mp(0, 7), 3},
        {cmd::get_level_mp(0, 8), 0},
        {cmd::set_hero_stat(0, 0, 99, 0)},
        {cmd::outside_battle_cure(1, 0, -2), 0},
        {cmd::outside_battle_cure(1, 1, 0), 0},
        {cmd::outside_battle_cure(1, 0, -1), 1},
        {cmd::get_hero_stat(0, 0, 0), 100},
    });
    EXPECT_THAT(play.log(), ElementsAre("can learn spell: fail on empty party slot 40",
                                        "get level mp: invalid mp level 8",
                                        "outside battle cure: invalid hero party slot -2"));
}

TEST(ScreenCommands, EachOpensItsScreenOrNone) {
    GameBuilder game = three_heroes();
    // Level 1 brings the first spells, so the spells screen has something to list.
    game.hero(0).level = 1;
    game.hero(1).name = "Spare";
    game.shop(0) = {.name = "Bazaar", .buy = true, .sell = true};
    game.item(1) = {.name = "Letter", .text_box = 1};
    game.box(1) = {.lines = {"Dear hero"}};
    ScriptedPlay play(game);
    // None of these may open a screen: a script held up by one would wait for a key that is not
    // pressed here. Slot 40 does hold a hero, but one in reserve.
    play.run({
        {cmd::add_hero(1)},
        {cmd::swap_out_hero(1)},
        {cmd::status_screen(40)},
        {cmd::spells_screen(1)},
        {cmd::equip_screen(-1)},
        {cmd::rename_hero_by_slot(1)},
        {cmd::open_shop(1)},
        {cmd::get_item(1, 1)},
    });

    const std::pair<Row, const char*> screens[] = {
        {{cmd::status_screen(0)}, "Level"}, {{cmd::spells_screen(0)}, "Magic"},
        {{cmd::equip_screen(0)}, "Weapon"}, {{cmd::order_screen()}, "Hero"},
        {{cmd::team_screen()}, "Spare"},    {{cmd::open_shop(0)}, "Bazaar"},
        {{cmd::item_screen()}, "Letter"},   {{cmd::pick_hero(), -1}, "Which Hero?"},
    };
    for (const auto& [row, text] : screens) {
        play.start({row});
        play.wait_for_text(text, 1);
        play.tap(Key::escape);
        play.finish();
    }

    // The minimap has no text to wait for, so the test checks instead that the tick is not spent
    // on the map.
    play.start({{cmd::minimap_screen()}});
    EXPECT_FALSE(play.tick_on_map());
    play.tap(Key::escape);
    play.finish();

    // The typed d is added to the name already there, and enter accepts it.
    play.start({{cmd::rename_hero_by_slot(0)}, {cmd::get_hero_name(0, 0), 1, "Herod"}});
    play.tap({Key::d, Key::enter});
    play.finish();

    // This table is not finished, as the letter's text box is still open when the test ends.
    play.start({{cmd::item_screen()}});
    play.tap({Key::down, Key::enter, Key::enter});
    play.wait_for_text("Dear hero", 1);
}

}  // namespace
}  // namespace keldrave::test
