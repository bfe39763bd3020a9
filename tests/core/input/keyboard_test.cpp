/*
 * Checks the path from raw key and mouse events to what a tick reports: key states and their
 * repeats, the waits for a key, the debug keys, mouse readings and typed text. Events enter
 * through a Driver or straight through scripted_window.input; an input thread picks them up, and
 * the next poll turns them into states. A state is a set of bits, where 1 is down, 2 is pressed or
 * repeating and 4 is new, so 7 is a fresh press and 3 a repeat.
 */
#include <gmock/gmock.h>

#include "core/backend/clock.h"
#include "core/input/mouse.h"
#include "core/input/text_entry.h"
#include "core/input/ticks.h"
#include "core/video/pages.h"
#include "core/video/present.h"
#include "support/backend/scripted_window.h"
#include "support/driver.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

std::vector<int> states_over(Driver& player, Key key, int frames) {
    std::vector<int> states;
    for (int i = 0; i < frames; ++i) {
        // The state is read after each tick, so entry i belongs to poll i + 1.
        player.wait_frames(1);
        states.push_back(key_state(key));
    }
    return states;
}

TEST(Keyboard, AHeldKeyIsNewThenHeldThenRepeatsFromTheEighthPoll) {
    Driver player(ticks());
    player.hold(Key::a);
    EXPECT_THAT(states_over(player, Key::a, 10), ElementsAre(7, 1, 1, 1, 1, 1, 1, 3, 3, 3));

    // Clearing forgets that the key is down. It is still held, so the thread's next pass reports
    // it as a fresh press, 7, and the wait for a repeat starts over.
    clear_key(Key::a);
    EXPECT_EQ(key_state(Key::a), 0);
    sleep_ms(25);  // one pass of the input thread
    EXPECT_THAT(states_over(player, Key::a, 2), ElementsAre(7, 1));
    player.release(Key::a);
    EXPECT_THAT(states_over(player, Key::a, 1), ElementsAre(0));
}

TEST(Keyboard, TapsShorterThanAPassOfTheThreadAreEachSeenOnce) {
    for (const int frame_ms : {10, 18, 25, 55}) {
        int presses = 0;
        Driver player(ticks([&] { presses += key_pressed(Key::x); }, frame_ms));
        for (int tap = 0; tap < 20; ++tap) {
            scripted_window.input.key_changed(Key::x, true);
            scripted_window.input.key_changed(Key::x, false);
            // 111 is not a multiple of any of the frame lengths, so the taps fall at shifting
            // points of a frame.
            player.wait_ms(111);
        }
        EXPECT_EQ(presses, 20) << frame_ms;
    }
}

TEST(Keyboard, AKeyThatCameAndWentBetweenTwoPollsIsPressedButNotDown) {
    Driver player(ticks());
    player.hold_for(Key::a, 0);
    // Bit 1 is missing from the 6 because the key was already up at the poll.
    EXPECT_THAT(states_over(player, Key::a, 2), ElementsAre(6, 0));
    for (const int no_scancode : {-2, 128, 1 << 30}) EXPECT_EQ(key_state(no_scancode), 0);
}

TEST(Keyboard, TheFirstRepeatingArrowDecidesForThoseAskedAfterIt) {
    Driver player(ticks());
    player.hold(Key::up);
    player.wait_frames(8);
    player.hold(Key::right);
    player.hold(Key::a);
    player.wait_frames(2);
    // Right has been held for two polls and would read 1 by itself, as the letter does. Up is
    // asked first and is already repeating, so right repeats with it; left is not held and stays
    // 0.
    EXPECT_EQ(controls[Control::up], 3);
    EXPECT_EQ(controls[Control::right], 3);
    EXPECT_EQ(controls[Control::left], 0);
    EXPECT_EQ(key_state(Key::a), 1);
}

TEST(Keyboard, RepeatWaitAndRateCanBeChosen) {
    Driver player(ticks());
    player.hold(Key::a);
    std::vector<int> states;
    for (int poll = 1; poll <= 7; ++poll) {
        player.wait_frames(1);
        // The first repeat comes on poll wait + 1 = 3 and the next one rate = 3 polls later, on
        // poll 6.
        states.push_back(key_state(to_int(Key::a), {.wait = 2, .rate = 3}));
    }
    EXPECT_THAT(states, ElementsAre(7, 1, 3, 1, 1, 3, 1));
}

TEST(Keyboard, TheCloseRequestShowsForOneTick) {
    // This loop leaves out read_controls, which would act on the close request and end the program
    // before its state could be checked.
    Driver player([] {
        while (true) {
            poll_keys();
            idle_until(clock_seconds() + 0.05);
        }
    });
    player.close_window();
    EXPECT_EQ(key_state(close_scancode), 1);
    player.wait_frames(1);
    EXPECT_EQ(key_state(close_scancode), 0);
}

TEST(KeyWaits, AnEarlierPressCountsOnlyOnceItRepeats) {
    const VideoAndInput open;
    scripted_window.input.key_changed(Key::a, true);
    // Gives the input thread time to see the key before the wait begins, which makes it an earlier
    // press.
    sleep_ms(30);
    Key key = Key::none;
    Driver player([&] { key = wait_for_key(); });
    player.wait_frames(6);
    EXPECT_FALSE(player.finished());
    player.wait_frames(1);
    EXPECT_EQ(key, Key::a);
}

TEST(KeyWaits, ModifiersCountOnlyWhenAskedFor) {
    std::vector<Key> keys;
    // A braced list is evaluated from left to right, so the call that ignores modifiers finishes
    // before the one that accepts them starts.
    Driver player([&] { keys = {wait_for_plain_key(), wait_for_plain_key(true)}; });
    player.tap({Key::ctrl, Key::alt, Key::left_shift, Key::right_shift});
    player.tap_together({Key::ctrl, Key::z});
    player.tap(Key::alt);
    EXPECT_THAT(keys, ElementsAre(Key::z, Key::alt));
}

TEST(DebugKeys, CtrlGraveTogglesTheFrameRateOnceForEachPress) {
    Driver player(ticks());
    player.tap(Key::grave);
    EXPECT_FALSE(fps_display);
    player.hold(Key::ctrl);
    // Nine frames reach into the repeats, which must not toggle the display a second time.
    player.hold_for(Key::grave, 9);
    EXPECT_TRUE(fps_display);
    player.tap(Key::grave);
    EXPECT_FALSE(fps_display);
}

TEST(DebugKeys, ThePageViewerShowsAStoragePageAndPaintsOverIt) {
    Driver player(ticks());
    video_pages[2].fill(40);
    video_pages[3].fill(50);

    player.tap_together({Key::scroll_lock, Key::digit_2});
    EXPECT_EQ(player.pixel(300, 100), 40);
    EXPECT_SHOWN("Screen Page: 2");
    EXPECT_SHOWN("B:blank, W:whiteout, N:Nukepicstuf");
    player.tap(Key::n);
    // The viewer keeps its keys to itself, so the screen beneath never sees the N.
    EXPECT_EQ(key_state(Key::n), 0);
    const auto stripe = [](int x) { return video_pages[2][pixel_index(x, 199)]; };
    // The stripe starts at x = 2 and its color is (x - 1) % 255: 255 gives 254, 256 gives 0 and
    // 319 gives 63. The pixel at x = 1 keeps the page's 40.
    EXPECT_THAT((std::array{stripe(1), stripe(2), stripe(255), stripe(256), stripe(319)}),
                ElementsAre(40, 1, 254, 0, 63));

    // Escape comes first because it must leave the 50 untouched; the other two keys overwrite the
    // page.
    for (const auto& [key, color] : {std::pair{Key::escape, 50}, {Key::w, 15}, {Key::b, 0}}) {
        player.tap_together({Key::scroll_lock, Key::digit_3});
        player.tap(key);
        EXPECT_THAT(video_pages[3], testing::Each(color));
        EXPECT_FALSE(control_pressed(Control::cancel));
    }
}

TEST(Mouse, AClickBetweenTwoReadsIsReportedOnce) {
    Driver player(ticks([] { mouse_state = read_mouse(); }));
    player.move_mouse({50, 10});
    player.hold_mouse(mouse_left);
    player.click(mouse_right);
    // The last two fields are the buttons down now or clicked since the last read, and the clicks
    // alone. One read later the left button is still down, but both clicks are used up.
    EXPECT_THAT(mouse_state, testing::FieldsAre(50, 10, 3, 3));
    player.wait_frames(1);
    EXPECT_THAT(mouse_state, testing::FieldsAre(50, 10, 1, 0));
    EXPECT_TRUE(mouse_available());
}

TEST(Mouse, ReadingsStayInTheAreaWhoseMinimumWins) {
    const VideoAndInput open;
    move_mouse(400, -3);
    EXPECT_THAT(read_mouse(), testing::FieldsAre(319, 0, 0, 0));
    // The order is least x, greatest x, least y, greatest y. With x from 10 to 5 the minimum wins
    // and x is 10 whatever the position; y = 100 is cut to 30.
    set_mouse_area(10, 5, 20, 30);
    for (const int x : {0, 7, 300}) {
        move_mouse(x, 100);
        EXPECT_THAT(read_mouse(), testing::FieldsAre(10, 30, 0, 0));
    }
}

TEST(TextEntry, EveryPrintableCharacterCanBeTyped) {
    std::string text;
    Driver player(ticks([&] { edit_text_by_keys(text, 200); }));
    std::string printable;
    for (char character = ' '; character <= '~'; ++character) printable += character;
    player.type(printable);
    player.tap({Key::tab, Key::enter, Key::f1});
    player.tap_together({Key::right_shift, Key::digit_2});
    EXPECT_EQ(text, printable + "@");
}

TEST(TextEntry, BackspaceComesFirstAndThenAtMostOneCharacter) {
    std::string text = "abc";
    bool changed = false;
    Driver player(ticks([&] { changed = edit_text_by_keys(text, 3); }));
    player.tap({Key::x, Key::space});
    EXPECT_EQ(text, "abc");
    // The c is removed and typed again in the same tick, so the text ends as it began and counts
    // as unchanged.
    player.tap_together({Key::backspace, Key::c});
    EXPECT_FALSE(changed);
    // Only one character fits into a tick, and it is q although z was named first; below, space in
    // turn goes before q.
    player.tap_together({Key::backspace, Key::z, Key::q});
    EXPECT_EQ(text, "abq");
    EXPECT_TRUE(changed);
    player.tap_together({Key::backspace, Key::space, Key::q});
    EXPECT_EQ(text, "ab ");
    // One more than there are characters: backspace on an empty text does nothing.
    player.tap(Key::backspace, 4);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace keldrave::test
