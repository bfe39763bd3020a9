/*
 * Checks the parts of a menu that react to keys: the list cursor with its scrolling view, the
 * drawing of a list, and the editing of a number. The key tests run an idle screen and tap a key,
 * then call the function under test themselves between two ticks, where it still sees the keys of
 * the last one. Cursor steps build on one another, so their order matters, while each number case
 * starts from its own value.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/ui/list.h"
#include "core/ui/number_entry.h"
#include "core/ui/screen_loop.h"
#include "core/video/present.h"
#include "core/video/ui_colors.h"
#include "support/driver.h"

namespace keldrave::test {
namespace {

// Stands between two ticks for ever, so that a test can ask about the keys of the last one.
void idle_screen() {
    run_screen([] { return ScreenStep::stay; }, [](Blink) {}, {.reads_controls = false});
}

TEST(List, KeysMoveTheCursorAndTheViewFollows) {
    struct Step {
        Key key;
        int cursor;
        int top;
        bool moved = true;
    };
    // Up and down wrap around; the page keys stop at the ends. The view holds page_size + 1
    // entries: with 9 at the bottom, top is 9 - 3 = 6. Pressing End on the last entry reports no
    // move.
    const Step steps[] = {
        {Key::up, 9, 6},         {Key::page_up, 6, 6},   {Key::page_up, 3, 3},
        {Key::down, 4, 3},       {Key::page_down, 7, 4}, {Key::page_down, 9, 6},
        {Key::end, 9, 6, false}, {Key::down, 0, 0},      {Key::page_up, 0, 0, false},
        {Key::end, 9, 6},        {Key::home, 0, 0},
    };
    Driver player(idle_screen);
    ListCursor list{.last = 9, .page_size = 3};
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        player.tap(step.key);
        EXPECT_EQ(move_list_cursor(list), step.moved);
        EXPECT_EQ(list.cursor, step.cursor);
        EXPECT_EQ(list.top, step.top);
    }
}

TEST(List, DisabledEntriesAreSkipped) {
    const std::vector<bool> enabled{false, true, false, false, true, true, false};
    // Only 1, 4 and 5 can be chosen. A page key that lands on a disabled entry goes on in its own
    // direction: from 5 up by 2 is 3, then 1; from 1 down by 2 is 3, then 4. Past the last enabled
    // entry it turns back, so 4 + 2 = 6 becomes 5.
    const std::pair<Key, int> steps[] = {
        {Key::down, 4},    {Key::page_down, 5}, {Key::down, 1}, {Key::page_up, 1}, {Key::up, 5},
        {Key::page_up, 1}, {Key::page_down, 4}, {Key::end, 5},  {Key::home, 1},
    };
    Driver player(idle_screen);
    ListCursor list{.cursor = 1, .last = 6, .page_size = 2};
    for (const auto& [key, cursor] : steps) {
        player.tap(key);
        move_list_cursor_enabled(list, enabled);
        EXPECT_EQ(list.cursor, cursor) << "key " << to_int(key);
    }
    player.tap(Key::down);
    // With no flags at all there is nowhere to go, and the key is ignored.
    EXPECT_FALSE(move_list_cursor_enabled(list, {}));
}

TEST(List, DrawsTheEntriesInViewWithABlinkingCursor) {
    const VideoAndInput video;
    // Every entry gets a color of its own, so a color on the screen tells which entry was used:
    // 101 is entry 1.
    for (int i = 0; i < ui_color_count; ++i) ui_colors[i] = 100 + i;
    const std::vector<std::string> texts{"ant", "bee", "cat", "dog"};
    for (const int blink_color : {104, 103}) {
        // Although page_size leaves room for more, last = 2 keeps "dog" out, and top = 1 hides
        // "ant".
        draw_text_list(texts, {.cursor = 2, .top = 1, .last = 2, .page_size = 5}, 10, 20);
        flip_pages();
        EXPECT_THAT(find_shown_text("bee"),
                    testing::Optional(testing::FieldsAre(Point{10, 20}, 101)));
        EXPECT_THAT(find_shown_text("cat"),
                    testing::Optional(testing::FieldsAre(Point{10, 28}, blink_color)));
        EXPECT_FALSE(find_shown_text("ant") || find_shown_text("dog"));
    }
}

TEST(NumberEntry, Keys) {
    struct Case {
        int value, min, max;
        Key key;
        int expected;
    };
    // Digits are appended away from zero, so -1 and 9 give -19, and where no positive value is
    // allowed 0 and 1 give -1. Results are held to the range: 123 becomes 100, and a digit too
    // many for an int gives INT_MAX. The arrows wrap from one limit to the other, and a minus does
    // nothing where negative values are not allowed.
    const Case cases[] = {
        {12, 0, 100, Key::digit_3, 100},
        {1, 0, 100, Key::digit_0, 10},
        {-1, -100, 100, Key::digit_9, -19},
        {0, -100, 0, Key::digit_1, -1},
        {12, 0, 100, Key::backspace, 1},
        {5, -10, 10, Key::minus, -5},
        {-5, -10, 10, Key::keypad_plus, 5},
        {0, -10, 10, Key::minus, 0},
        {5, 0, 10, Key::minus, 5},
        {10, -10, 10, Key::right, -10},
        {0, 0, 10, Key::left, 10},
        {INT_MAX / 2, INT_MIN, INT_MAX, Key::digit_1, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, Key::a, INT_MIN},
    };
    Driver player(idle_screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        player.tap(c.key);
        int value = c.value;
        EXPECT_EQ(edit_int_by_keys(value, c.min, c.max), c.value != c.expected);
        EXPECT_EQ(value, c.expected);
    }
}

TEST(NumberEntry, ACopiedValueIsPastedWithinTheFieldsRange) {
    Driver player(idle_screen);
    int source = 70;
    int wide = 0;
    int narrow = 0;
    player.tap_together({Key::ctrl, Key::c});
    edit_int_by_keys(source, 0, 100);
    player.tap_together({Key::left_shift, Key::insert});
    // Both fields are asked in the same tick, so one paste reaches both; the second cuts 70 to its
    // own maximum.
    edit_int_by_keys(wide, 0, 100);
    edit_int_by_keys(narrow, 0, 50);
    EXPECT_EQ(wide, 70);
    EXPECT_EQ(narrow, 50);
}

}  // namespace
}  // namespace keldrave::test
