/*
 * Opens the save slot menu in its modes against a save file that each test prepares, then checks
 * the returned slot, the sounds and the preview. The menu's answer lands in result only when the
 * menu returns. The starting row comes from last_save_slot, which holds the slot plus one, so a
 * test that counts key presses has to set it first.
 */
#include "party/screens/save_slot_screen.h"

#include <memory>

#include "data/save/save_file.h"
#include "party/screen_test.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

class SaveSlotScreen : public ScreenTest {
protected:
    SaveSlotScreen() {
        open_with_party({ann});
        save_file = "game.sav";
    }

    static void save_into(int slot) {
        const auto saved = std::make_unique<SavedGame>();
        // Party entries are hero numbers plus one and 0 is an empty place, so Bobby in slot 1 is
        // the first hero there is to preview.
        saved->party = {0, bob + 1, 0, cy + 1};
        saved->hero_names[1] = "Bobby";
        saved->party_stats[1][HeroValue::level] = 12;
        saved->gen[Gen::play_hours] = 2;
        ASSERT_TRUE(write_save_slot(slot, *saved));
    }

    void open(SaveSlotMode mode) {
        // Without this, the answer of an earlier menu could pass for that of one still open.
        result.reset();
        run([this, mode] { result = save_slot_menu(mode); });
    }

    std::optional<int> result;
};

TEST_F(SaveSlotScreen, LoadingShowsTheSavedGamesAndTakesOnlyThose) {
    // Nothing is saved yet, so the menu returns before it shows a frame.
    open(SaveSlotMode::load);
    EXPECT_EQ(result, no_save_slot);
    EXPECT_EQ(frames_shown(), 0);

    save_into(1);
    open(SaveSlotMode::load);
    // Slot 0 is empty, so Enter on it is refused with an x, and Down goes on to slot 1.
    tap({Key::enter, Key::down});
    player->save_picture("load");
    EXPECT_EQ(position_of("Bobby"), (Point{15, 66}));
    EXPECT_EQ(position_of("Level 12"), (Point{15, 75}));
    EXPECT_EQ(position_of("2 hours"), (Point{15, 84}));
    EXPECT_EQ(position_of("Room"), (Point{15, 93}));
    EXPECT_EQ(ui_color_at(150, 80), 20);
    // The picture may be in either of its two steps, frame 0 in colour 57 or frame 1 in 73.
    EXPECT_THAT(player->pixel(190, 80), testing::AnyOf(57, 73));

    tap(Key::enter);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(last_save_slot, 2);
    EXPECT_EQ(sounds(), "+x.+");
}

TEST_F(SaveSlotScreen, EachWayOutHasItsResultAndSound) {
    using enum Key;
    // Loading starts on slot 0 and saving on the row above the slots. That row has two entries
    // when loading, the right one being the exit, and Up from it wraps to slot 3. An arrow that
    // moves nothing makes no sound, as Right does on a slot.
    const struct {
        SaveSlotMode mode;
        std::vector<Key> keys;
        int result;
        std::string sounds;
    } cases[] = {
        {SaveSlotMode::load, {escape}, exit_chosen, "+x"},
        {SaveSlotMode::load, {right, up, enter}, no_save_slot, "+.+"},
        {SaveSlotMode::load, {up, right, enter}, exit_chosen, "+..x"},
        {SaveSlotMode::load, {up, right, up, enter}, 3, "+...+"},
        {SaveSlotMode::save, {escape}, no_save_slot, "+x"},
        {SaveSlotMode::save, {right, enter}, no_save_slot, "++"},
        {SaveSlotMode::save, {down, enter}, 0, "+.+"},
        {SaveSlotMode::save, {up, down, enter}, no_save_slot, "+..+"},
    };
    save_into(3);
    for (const auto& way : cases) {
        // A load changes this, and the next case would then start on another row.
        last_save_slot = 0;
        open(way.mode);
        for (const Key key : way.keys) tap(key);
        EXPECT_EQ(result, way.result) << way.sounds;
        EXPECT_EQ(sounds(), way.sounds);
    }
}

TEST_F(SaveSlotScreen, SavingOverAGameNeedsAYes) {
    save_into(2);
    last_save_slot = 3;
    open(SaveSlotMode::save);
    tap(Key::enter);
    player->save_picture("save_replace");
    EXPECT_EQ(position_of("Replace Old Data?"), (Point{65, 98}));
    // The question starts on No, so the first of these Enters declines. The second asks again, Up
    // goes to Yes, and escape closes the question but not the menu.
    tap({Key::enter, Key::enter, Key::up, Key::escape});
    EXPECT_FALSE(player->finished());
    EXPECT_NOT_SHOWN("Replace Old Data?");

    tap({Key::enter, Key::down, Key::enter});
    EXPECT_EQ(result, 2);
    EXPECT_EQ(sounds(), "++x+.xx+.+");
}

TEST_F(SaveSlotScreen, InPlaceOfTheTitleItFadesInAndDoesNotCountAsPlay) {
    save_into(0);
    fade_screen_out();
    // Old picture that must not show: the pixel checked below is black, not 99.
    video_pages[visible_page].fill(99);
    open(SaveSlotMode::load_on_title);
    EXPECT_FALSE(screen_faded_in);
    player->wait_frames(1);
    EXPECT_TRUE(screen_faded_in);
    EXPECT_EQ(player->pixel(160, 5), 0);
    player->wait_ms(3000);
    // Three seconds pass here without adding to the play time.
    EXPECT_EQ(gen[Gen::play_seconds], 0);
    EXPECT_EQ(sounds(), "");
}

TEST_F(SaveSlotScreen, ADamagedSlotCanStillBeShown) {
    for (const char filler : {'\x7f', '\x80', '\xff'}) {
        // The valid version at the front makes the slot count as saved. Read as signed 16-bit
        // words, the fillers give 32639, -32640 and -1, so the preview meets values far out of
        // range on both sides.
        put_file(save_file, words({current_save_version}) + std::string(59'998, filler));
        open(SaveSlotMode::load);
        tap(Key::enter);
        EXPECT_EQ(result, 0);
    }
}

}  // namespace
}  // namespace keldrave::test
