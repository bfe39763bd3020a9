/*
 * Opens the quit prompt from the menu, walks with the arrow keys, presses one last key and checks
 * whether the program ended, went back to play or still asks. Every case has a Play of its own,
 * since an answer ends the prompt or the program.
 */
#include <gtest/gtest.h>

#include "party/menus/menu_stack.h"
#include "support/play.h"

namespace keldrave::test {
namespace {

enum class Outcome { still_asking, plays_on, quits };

TEST(QuitPrompt, IsAnsweredByWalking) {
    const struct {
        Key direction;
        // To the left, space quits from 25 pixels on, while 4 steps, 20 pixels, are too few. At 11
        // steps, 55 pixels, even x quits, but not yet at 50.
        int steps;  // of 5 pixels
        Key last;
        Outcome outcome;
    } cases[] = {
        {Key::left, 4, Key::space, Outcome::still_asking},
        {Key::left, 5, Key::space, Outcome::quits},
        {Key::left, 10, Key::x, Outcome::still_asking},
        {Key::left, 11, Key::x, Outcome::quits},
        {Key::left, 5, Key::escape, Outcome::plays_on},
        {Key::right, 5, Key::space, Outcome::plays_on},
        {Key::right, 11, Key::x, Outcome::plays_on},
    };
    for (const auto& [direction, steps, last, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << steps << " steps by key " << to_int(direction));
        Play play(GameBuilder{});
        play.cancel();
        play.choose("Quit");
        play.tap(direction, steps);
        ASSERT_TRUE(play.shows("Quit Playing?"));
        play.save_picture("quit_prompt");
        play.tap(last);
        play.wait_frames(2);
        EXPECT_EQ(play.finished(), outcome == Outcome::quits);
        // A finished program has no prompt or menu left to ask about.
        if (play.finished()) continue;
        EXPECT_EQ(play.shows("Quit Playing?"), outcome == Outcome::still_asking);
        EXPECT_EQ(top_menu(), 0) << "the last key does not reach the menu";
    }
}

}  // namespace
}  // namespace keldrave::test
