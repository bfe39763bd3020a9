/*
 * Checks where a menu's box and texts land on the 320 by 200 screen, and which colours and pixels
 * come out. The layout test works on a bare MenuDef. The drawing tests open a game, add a menu and
 * let a Driver run a screen that updates and draws the open menus. Between frames they write
 * straight to menu_states, menu_stack or music_volume, and wait_frames(1) lets the change reach
 * the picture before it is read.
 */
#include "party/menus/menu_drawing.h"

#include <climits>

#include <gmock/gmock.h>

#include "core/audio/music.h"
#include "core/ui/screen_loop.h"
#include "core/video/ui_colors.h"
#include "party/menus/menu_editing.h"
#include "party/menus/menu_stack.h"
#include "support/driver.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using builder::MenuAction;
using testing::ElementsAre;

std::array<int, 4> rectangle(MenuDef& menu) {
    position_menu(menu);
    return {menu.rect_x, menu.rect_y, menu.rect_w, menu.rect_h};
}

void show_menus() {
    run_screen(
        [] {
            update_open_menus();
            return ScreenStep::stay;
        },
        [](Blink) { draw_open_menus(); }, {.background = &blank_page});
}

TEST(MenuLayouts, TheBoxFitsItsCaptionsAndHangsFromItsAnchor) {
    MenuDef menu{.layout = {.border = 2}};
    for (const char* caption : {"a", "b", "c", "d", "0123456789"}) {
        append_menu_item(menu, caption, MenuItemType::caption, 0);
    }
    // The hidden fifth item takes no row, yet its ten characters still set the width: 10 * 8 + 16
    // + 2 * 2 = 100, while the height is 4 * 10 + 16 + 2 * 2 = 60. Centred, that puts the corner
    // at (320 - 100) / 2 = 110 and (200 - 60) / 2 = 70.
    menu.items[4].disabled = menu.items[4].hide_when_disabled = true;
    EXPECT_THAT(rectangle(menu), ElementsAre(110, 70, 100, 60));

    // Row 2 lies 10 pixels of frame and two rows of 10 below the top, at 70 + 30. "abc" is 24
    // pixels wide, so it starts at 160 - 12 when centred and at 210 - 10 - 24 when aligned to the
    // end.
    EXPECT_EQ(position_menu_text(menu, "abc", 2), (Point{148, 100}));
    menu.layout.text_align = MenuAlign::start;
    EXPECT_EQ(position_menu_text(menu, "abc", 0), (Point{120, 80}));
    menu.layout.text_align = MenuAlign::end;
    EXPECT_EQ(position_menu_text(menu, "abc", 0), (Point{176, 80}));

    // Offsets count from the middle of the screen, and the anchor picks the edge of the box that
    // goes there: the right edge at 160 + 150 = 310, the top at 100 - 90 = 10. min_chars widens
    // the box beyond its longest caption.
    menu.max_rows = 3;
    menu.layout = {.x_offset = 150,
                   .y_offset = -90,
                   .x_anchor = MenuAlign::end,
                   .y_anchor = MenuAlign::start,
                   .min_chars = 12};
    EXPECT_THAT(rectangle(menu), ElementsAre(198, 10, 112, 46));
    // A box larger than the screen is cut to the screen.
    menu.layout = {.border = 500};
    EXPECT_THAT(rectangle(menu), ElementsAre(0, 0, 320, 200));
}

TEST(MenuDrawing, ColoursTellTheCursorAndTheDisabledItems) {
    GameBuilder game;
    game.menu(1) = {.entries = {{.caption = "First"},
                                {.caption = "Second"},
                                {.caption = "Label", .action = MenuAction::disabled_label()}},
                    .text_color = 200};
    open_game(game);
    add_menu(1);
    Driver player(show_menus);

    EXPECT_EQ(color_of("First"), ui_colors[UiColor::selected_blink]);
    EXPECT_EQ(color_of("Second"), 200);
    EXPECT_EQ(color_of("Label"), ui_colors[UiColor::disabled]);
    // The cursor's colour alternates from frame to frame, so the number of frames waited decides
    // which of the two is expected.
    player.wait_frames(1);
    EXPECT_EQ(color_of("First"), ui_colors[UiColor::selected]);

    menu_states[0].list.cursor = 2;
    player.wait_frames(1);
    EXPECT_EQ(color_of("Label"), ui_colors[UiColor::selected_disabled_blink]);
    menu_states[0].active = false;
    player.wait_frames(1);
    EXPECT_EQ(color_of("Label"), ui_colors[UiColor::disabled]);
}

TEST(MenuDrawing, AScrolledMenuShowsItsPageAndAThumb) {
    GameBuilder game;
    game.menu(1) = {.box_style = 2, .max_rows = 4};
    for (int i = 0; i < 10; ++i) game.menu(1).entries.push_back({"Row " + std::to_string(i)});
    open_game(game);
    add_menu(1);
    // With 10 rows and the fifth row down at the top, the thumb starts at 52 * 5 / 10 = 26. The
    // box shows 4 of 10 rows, and 52 * 4 / 10 is just under its 21 pixels.
    menu_states[0].list.top = menu_states[0].list.cursor = 5;
    Driver player(show_menus);
    player.save_picture("scrolled_menu");

    EXPECT_TRUE(player.shows("Row 5") && player.shows("Row 8"));
    EXPECT_FALSE(player.shows("Row 4") || player.shows("Row 9"));
    // The box is 56 x 56 at (132, 72). Of the track's 52 rows from 74 on, the thumb has 26..46.
    const int track = ui_colors[UiColor::background];
    const int thumb = ui_colors[UiColor::box3_edge];
    EXPECT_THAT((std::array{player.pixel(182, 99), player.pixel(182, 100), player.pixel(185, 120),
                            player.pixel(185, 121)}),
                ElementsAre(track, thumb, thumb, track));
}

TEST(MenuDrawing, TheVolumeItemLiesOnABarOfTheVolume) {
    open_game();
    music_volume = 15;
    add_menu(0);
    Driver player(show_menus);
    player.save_picture("main_menu");

    // Seven rows in a box of 128 x 86; the last one's caption starts at (136, 125).
    EXPECT_EQ(player.pixel(136 + 44, 125), ui_colors[UiColor::box1_edge]);
    // One step less must already uncover the probed column: the caption is 48 pixels wide, and 48
    // * 14 / 15 = 44.8 leaves column 44 without the full bar colour.
    music_volume = 14;
    player.wait_frames(1);
    EXPECT_NE(player.pixel(136 + 44, 125), ui_colors[UiColor::box1_edge]);
}

TEST(MenuDrawing, SurvivesAnyValueThatAScriptWrites) {
    open_game();
    add_menu(0);
    Driver player(show_menus);
    for (const int value : {INT_MAX, INT_MIN, -1, 2}) {
        // Values pile up: while one offset is written, the later ones still hold the previous
        // value, so both extremes also meet in one layout. Offset 15, the flags, stays as it was.
        for (int offset = 12; offset <= 23; ++offset) {
            if (offset != 15) write_menu_int(menu_stack[0], offset, value);
            menu_states[0].needs_refresh = true;
            player.wait_frames(1);
        }
    }
    // The last round leaves max_chars at 2, so captions are down to two letters.
    EXPECT_SHOWN("It");
}

}  // namespace
}  // namespace keldrave::test
