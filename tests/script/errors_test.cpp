/*
 * Checks two ways of reporting trouble in a script: Scripterr stops in a box until a key is
 * pressed, while the valid_ functions return false and write a line to the log.
 */
#include "script/errors.h"

#include <gmock/gmock.h>

#include "core/video/ui_colors.h"
#include "data/general/general_data.h"
#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

TEST(ScriptErrors, EachShowsABoxUntilAKeyIsPressed) {
    ui_colors[UiColor::text] = 15;
    Driver player([] {
        Scripterr("division by zero");
        Scripterr("number {}", 2);
    });
    player.wait_frames(5);
    // 13 letters of 8 pixels are 104 wide, so centred on 320 they start at (320 - 104) / 2 = 108.
    EXPECT_EQ(position_of("Script Error!"), (Point{108, 10}));
    EXPECT_EQ(position_of("division by zero"), (Point{96, 20}));
    player.tap(Key::space);
    EXPECT_SHOWN("number 2");
    EXPECT_FALSE(player.finished());
    player.tap(Key::space);
    EXPECT_TRUE(player.finished());
}

TEST(ScriptErrors, BadArgumentsAreOnlyLogged) {
    gen[Gen::last_item] = 9;
    EXPECT_TRUE(valid_item(9, "a") && valid_hero_party(40, "b") && valid_hero_party(-1, "c", -1) &&
                valid_plot_string(31, "d") && valid_menu_item(1, 20, 1, "e"));
    EXPECT_FALSE(valid_item(10, "a") || valid_hero_party(41, "b") || valid_hero_party(0, "c", 1) ||
                 valid_plot_string(32, "d") || valid_menu_item(1, 21, 1, "e") ||
                 valid_menu_item(2, 21, 1, "f"));
    // Only the second group logs anything. The last number given to valid_hero_party is the lowest
    // slot allowed, and a bad menu handle is reported without its item.
    EXPECT_THAT(log_lines(),
                testing::ElementsAre("a: invalid item ID 10", "b: invalid hero party slot 41",
                                     "c: invalid hero party slot 0", "d: invalid string ID 32",
                                     "e: invalid menu item handle 21", "f: invalid menu handle 2"));
}

}  // namespace
}  // namespace keldrave::test
