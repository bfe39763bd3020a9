/*
 * Saves, loads and deletes games by script command and by screen, in a game.sav in the current
 * folder. Commands that load a whole game end the scripts that are running, so these tables are
 * not checked with finish(); the tests look at the game's state instead.
 */
#include <filesystem>

#include "commands/scripted_play.h"
#include "party/rules/inventory.h"
#include "script/instances.h"
#include "script/variables.h"

namespace keldrave::test {
namespace {

TEST(SaveCommands, SlotsAreNumberedFromOne) {
    ScriptedPlay play;
    play.run({
        {cmd::set_money(5)},
        {cmd::save_in_slot(0)},
        {cmd::save_in_slot(33)},
    });
    EXPECT_FALSE(std::filesystem::exists("game.sav"));
    play.run({
        {cmd::save_in_slot(1)},
        {cmd::save_in_slot(32)},
        {cmd::save_slot_used(1), 1},
        {cmd::save_slot_used(2), 0},
        {cmd::delete_save(1)},
        {cmd::save_slot_used(1), 0},
        {cmd::last_save_slot(), 0},
    });
    // The load brings back 5 and ends the script, so neither the 9 before it nor the 11 after it
    // remains.
    play.start({{cmd::set_money(9)}, {cmd::load_from_slot(32)}, {cmd::set_money(11)}});
    play.wait_for_scripts();
    EXPECT_EQ(gold, 5);
}

// The two values cover a number above 16 bits and a negative one. A range that reaches 1025 or
// runs backwards is refused whole. A last argument of -1 only yields the stored value, which is
// why global 0 still reads 7, but -1 twice restores everything. Globals alone do not make a slot
// count as used.
TEST(SaveCommands, GlobalsGoToASlotAndBack) {
    ScriptedPlay play;
    global[0] = 100'000;
    global[1] = -2;
    global[1024] = 3;
    play.run({
        {cmd::export_globals(3, 0, 1024)},
        {cmd::write_global(0, 7)},
        {cmd::write_global(1, 7)},
        {cmd::write_global(1024, 7)},
        {cmd::export_globals(3, 0, 1025)},
        {cmd::export_globals(3, 1, 0)},
        {cmd::import_globals(3, 0, -1), 100'000},
        {cmd::import_globals(3, 1025, -1), 0},
        {cmd::import_globals(3, 0, 1025)},
        {cmd::import_globals(3, 1, 1)},
        {cmd::read_global(0), 7},
        {cmd::read_global(1), -2},
        {cmd::import_globals(3, -1, -1)},
        {cmd::read_global(0), 100'000},
        {cmd::read_global(1024), 3},
        {cmd::save_slot_used(3), 0},
    });
}

TEST(SaveCommands, TheScreensYieldTheSlotChosen) {
    ScriptedPlay play;
    play.start({
        {cmd::save_screen(), 0},
        {cmd::pick_save_slot(0), 1},
        {cmd::save_slot_used(1), 0},
        {cmd::save_screen(), 1},
        {cmd::last_save_slot(), 1},
        {cmd::set_money(9)},
        {cmd::load_screen(0), 1},
        {cmd::load_screen(0), -1},
        {cmd::party_money(), 9},
    });
    // The keys answer the five screens in turn: escape; down and enter; enter; enter; escape.
    play.tap({Key::escape, Key::down, Key::enter, Key::enter, Key::enter, Key::escape});
    play.finish();

    play.start({{cmd::load_screen(1)}});
    play.tap(Key::enter);
    // Slot 1 was saved before the money was set to 9, so a completed load shows as 0.
    play.wait_until([] { return gold == 0 && !any_script_runs(); });

    play.wait_for_map();
    play.start({{cmd::load_screen(1)}});
    play.tap(Key::escape);
    play.wait_until_finished();
}

TEST(SaveCommands, ASaveThatCannotBeWrittenYieldsZero) {
    ScriptedPlay play;
    // A folder with the name of the save file makes writing it fail.
    std::filesystem::create_directory("game.sav");
    play.start({{cmd::save_screen(), 0}});
    play.tap({Key::down, Key::enter});
    EXPECT_SHOWN("could not be saved");
    play.tap(Key::enter);
    play.finish();
}

}  // namespace
}  // namespace keldrave::test
