// The whole program, from its start-up on, playing a built game. It is a Driver that knows its way
// around map mode.
//
//     GameBuilder game;
//     game.box(1) = {.lines = {"Hello."}};
//     game.map(0).add_npc({8, 3}, {.text_box = 1});
//     Play play(game);
//     play.talk_to({8, 3});
//     EXPECT_EQ(play.box(), 1);
//     play.close_boxes();
//
// A new Play stands at the end of its first tick. In a game that skips its title, the map has
// faded in by then and the new-game script has run up to its first wait. The program's globals
// (`tags`, `global`, `party`, ...) may be read and changed between any two calls.
//
// Only one Play can exist at a time. The next one starts from clean tables and finds the save file
// that the last one left. Places are in tiles unless a comment says otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/geometry.h"
#include "data/map/direction.h"
#include "support/driver.h"
#include "support/open_game.h"

namespace keldrave::test {

enum class GameForm { archive, folder };

// Writes the game with the built-in font, in place of what has that name. A name that ends in
// ".rpg" gives an archive, and any other a folder.
void write_game(const GameBuilder& game, const std::string& name);

// What follows the program's name.
struct CommandLine {
    std::vector<std::string> arguments;
};

class Play : public Driver {
public:
    // Writes "game.rpg" or "game.rpgdir" and names it on the command line. Either saves to
    // "game.sav".
    explicit Play(const GameBuilder& game, GameForm form = GameForm::archive);

    // Writes nothing. Without a game among the arguments, the browser opens.
    explicit Play(const CommandLine& command_line);

    int map() const;
    Point tile() const;      // the leader's
    Point position() const;  // the same in pixels
    Direction facing() const;
    Point npc_tile(int instance) const;

    // The number of the text box on the screen.
    std::optional<int> box() const;

    // Runs one tick, and tells whether it was the map's and not a battle's or another screen's.
    bool tick_on_map();

    // Waits until map mode runs, has faded in, and the leader stands still.
    bool wait_for_map(double max_seconds = 120);

    bool wait_for_scripts(double max_seconds = 120);  // until none runs
    bool wait_for_box(double max_seconds = 120);      // until one is fully shown

    // Presses the arrow and waits for the end of the step, and for the fade if it leads through a
    // door. A step that is blocked only turns the leader. Stops early when a battle begins.
    void step(Direction direction, int times = 1);

    // Takes the shortest way on foot round walls, NPCs and all doors but the one at the goal, also
    // across a wrapping edge. The goal counts as reached when the step onto it is over, whatever it
    // sets off. Fails the test when there is no way or something stops the walk.
    void walk_to(Point goal);

    // The same, but false instead of a failure: a battle, a text box or a script has cut in.
    bool try_walk_to(Point goal);

    // Walks up to the tile, faces it and presses the use key.
    void talk_to(Point tile);

    void use() { tap(Key::space); }
    void cancel() { tap(Key::escape); }

    // Waits until the box is fully shown and closes it, taking choice 0 or 1 if it offers two.
    void close_box(int choice = 0);

    // Closes boxes until none follows at once.
    void close_boxes();

    // In a menu or list: presses `key` until the text has the colour of the selection, then use.
    void choose(std::string_view text, Key key = Key::down);

    // By the debug keys.
    void quick_save() { tap(Key::f2); }
    void quick_load() { tap(Key::f3); }
};

}  // namespace keldrave::test
