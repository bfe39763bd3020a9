/*
 * Saves and loads games by menu, load screen and quick keys, and checks that the state returns,
 * that the load script learns the slot and that a failed save is reported. The first test saves in
 * a child process and loads in its own, so that nothing but the save file can carry the values
 * over. The others set globals during play, load, and look at what is left of them.
 */
#include "world/progress/game_slots.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/video/palette.h"
#include "data/combat/formations.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "party/rules/lineup.h"
#include "party/rules/shop_stock.h"
#include "script/variables.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/play.h"
#include "world/map/encounters.h"
#include "world/state/trail.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;

// Two maps joined by a door, with a load script that puts its argument plus 100 into global 1:
// slot 2 gives 102, and the -1 of a quick load gives 99. The zero of a script that never ran
// differs from both.
GameBuilder two_maps() {
    GameBuilder game;
    game.general.skips_load_screen = false;
    game.general.caterpillar = true;
    game.general.load_game_script =
        game.add_script({set_var(global_var(1), local_var(0) + 100)}, 1);
    game.item(1) = {.name = "Potion"};
    game.hero(1) = {.name = "Second"};
    game.map(0).door(0, {5, 7}).link({.to_map = 1, .to_door = 0});
    game.map(1).door(0, {1, 1});
    // The first test expects the hero exactly where he stood on this map, so the offset must not
    // move him.
    game.map(1).save_offset = {2, 3};
    return game;
}

TEST(SavedGames, AProgramStartedAnewLoadsWhatWasSaved) {
    const GameBuilder game = two_maps();
    // The child's globals end with it, while the game and its save file stay in the folder for the
    // Play below.
    in_another_process([&] {
        Play play(game);
        fill_party_slot(2, 1, 7);
        // The door leads to tile {1, 1} of map 1. Three steps right and one down end on {4, 2},
        // which at 20 pixels a tile is the {80, 40} expected below, facing down.
        play.walk_to({5, 7});
        play.step(Direction::right, 3);
        play.step(Direction::down);

        // Set after the walk, so that none of its steps can change the trail again.
        set_trail_position(5, {80, 20});
        gold = 1234;
        add_items(2, 120);
        set_tag(2031, true);
        // Too large for 16 bits, so a save that kept only the low half would be found out.
        global[4095] = -98304;
        shop_stock[99][49] = 6;
        battle_countdown = 77;
        gen[Gen::play_hours] = 3;
        hero_names[1] = "Renamed";
        equipment[1][4] = 2;
        spell_lists[1][3][23] = 1;
        level_mp[1][7] = 4;
        battle_menu[1][5] = battle_menu_items;
        experience[1] = {11, 222};
        set_slot_locked(1, true);

        play.cancel();
        play.choose("Save");
        // The save menu takes three presses to reach slot 2, the load screen below only two.
        play.tap(Key::down, 3);
        play.use();
    });

    Play play(CommandLine{{"game.rpg"}});
    play.tap(Key::down, 2);
    play.use();
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(play.position(), (Point{80, 40}));
    EXPECT_EQ(play.facing(), Direction::down);
    EXPECT_EQ(trail_position(5), (Point{80, 20}));
    EXPECT_EQ(global[1], 102) << "the load script is told the slot";

    EXPECT_EQ(gold, 1234);
    EXPECT_EQ(count_item_held(2), 120);
    // Item 2 is the Potion, item(1) of the builder. The 120 fill one inventory slot with 99 and
    // leave 21 for this one.
    EXPECT_THAT(inventory[1].caption, testing::MatchesRegex("Potion  .21"));
    EXPECT_TRUE(tag_is_on(2031));
    EXPECT_EQ(global[4095], -98304);
    EXPECT_EQ(shop_stock[99][49], 6);
    EXPECT_EQ(battle_countdown, 77);
    EXPECT_EQ(gen[Gen::play_hours], 3);
    // The party holds hero numbers plus one, so hero 1 is stored as 2.
    EXPECT_EQ(party[1], 2);
    EXPECT_EQ(party_stats[1][HeroValue::level], 7);
    EXPECT_EQ(hero_names[1], "Renamed");
    EXPECT_EQ(equipment[1][4], 2);
    EXPECT_EQ(spell_lists[1][3][23], 1);
    EXPECT_EQ(level_mp[1][7], 4);
    EXPECT_EQ(battle_menu[1][5], battle_menu_items);
    EXPECT_EQ(experience[1], (Experience{11, 222}));
    EXPECT_TRUE(is_slot_locked(1));
}

TEST(SavedGames, AQuickLoadGoesBackToTheQuickSaveIfThereIsOne) {
    GameBuilder game = two_maps();
    game.map(0).each_step_script = game.add_script({inc_var(global_var(2))});
    Play play(game);
    play.walk_to({2, 2});
    gold = 8;
    // No quick save exists yet, so place and gold must stay as they are.
    play.quick_load();
    EXPECT_EQ(play.tile(), (Point{2, 2}));
    EXPECT_EQ(gold, 8);

    play.quick_save();
    // The step script raises global 2, so this is the count that the quick save holds.
    const int steps_when_saved = global[2];
    // The door on this tile leads to map 1, so being on map 0 after the load shows that the map
    // was changed back.
    play.walk_to({5, 7});
    gold = 9;
    play.quick_load();
    // Gives the load script and the step script time to run.
    play.wait_frames(2);
    EXPECT_EQ(play.map(), 0);
    EXPECT_EQ(play.tile(), (Point{2, 2}));
    EXPECT_EQ(gold, 8);
    EXPECT_EQ(global[1], 99) << "the load script is told -1";
    EXPECT_EQ(global[2], steps_when_saved + 1) << "the loaded tile counts as arrived on";
}

TEST(SavedGames, ALoadInPlayStartsFromTheGamesOwnBattleData) {
    Play play(GameBuilder{});
    const int music = load_formation(0).music;
    play.quick_save();
    // Alters the formation data that the running game works with. The load has to bring back the
    // music noted before.
    write_formation_music(0, music + 5);
    play.quick_load();
    play.wait_frames(1);
    EXPECT_EQ(load_formation(0).music, music) << "as after a load from the title";
}

TEST(SavedGames, ASaveThatFailsIsShownEvenOnAFadedScreen) {
    // A folder with the name of the save file makes writing that file fail.
    std::filesystem::create_directory("game.sav");
    Play play(GameBuilder{});
    set_palette({});
    play.quick_save();

    EXPECT_SHOWN("The game could not be saved.");
    // The message needs the master palette to be readable. Once it is dismissed, the faded palette
    // set above has to return.
    EXPECT_EQ(display_palette(), master_palette);
    EXPECT_THAT(log_lines(), testing::Contains("The game could not be saved."));
    play.use();
    EXPECT_TRUE(play.tick_on_map());
    EXPECT_EQ(display_palette(), Palette{});
}

}  // namespace
}  // namespace keldrave::test
