/*
 * Checks what a running battle puts on the screen: sprites, bars, damage texts, dissolving
 * enemies, backdrop, timers, pause and debug overlay. A test describes the game, calls `start`,
 * changes the battle's state or presses keys, and then reads pixels and text positions. State
 * changed from outside shows only once a further frame is drawn, which is what the calls to
 * `wait_frames` are for.
 */
#include "battle/arena.h"
#include "data/general/general_data.h"
#include "script/timers.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using builder::Grid;
using builder::SpriteKind;

// On the screen, for the pixel values of the builder's sprites.
const std::array sprite_colors = builder::default_sprite_colors();

class BattleDisplay : public Arena {
protected:
    int count_pixels(builder::Area area, int color) const {
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) count += shown_pixel(x, y) == color;
        }
        return count;
    }

    static constexpr builder::Area enemy_area{60, 80, 34, 34};
};

TEST_F(BattleDisplay, SpritesAreDrawnByTheirFeetOnBothPaths) {
    game.enemy(1).picture = 1;
    game.sprite(SpriteKind::small_enemy, 1).frames = {Grid().fill({0, 0, 20, 34}, 5)};
    // The places fill slots 4 to 7. On the left, slot 4 stands one pixel lower and so covers slot
    // 5 despite its earlier slot; on the right both stand level, and slot 7 is drawn over slot 6.
    game.formation(0).enemies = {{1, {60, 81}}, {0, {60, 80}}, {0, {150, 80}}, {1, {150, 80}}};
    Driver& keys = start();
    // Mirroring moves the 20 painted columns of the 34 wide frame to the right: x 175 is column 25
    // and shows column 33 - 25 = 8, painted, while x 155 shows column 28, empty, and so the sprite
    // behind.
    battle.sprites[7].mirrored = true;
    hp(0) = 10;
    for (const int weak_pose : {6, 0}) {
        keys.wait_frames(1);
        EXPECT_EQ(keys.pixel(65, 100), sprite_colors[5]);
        EXPECT_EQ(keys.pixel(155, 100), sprite_colors[3]);
        EXPECT_EQ(keys.pixel(175, 100), sprite_colors[5]) << "a tie goes by slot";
        EXPECT_EQ(keys.pixel(250, 110), sprite_colors[3 + weak_pose])
            << "the packed path shows only the frames that scripts choose";
        keys.tap(Key::grave);
    }

    // The loop's two taps returned to the first path, so the next one leads to the packed path
    // again. That draws sprites from page 3, with two pixels in a byte, so 0x11 shows as pixel
    // value 1.
    video_pages[3].fill(0x11);
    keys.tap(Key::grave);
    EXPECT_EQ(keys.pixel(65, 100), sprite_colors[1]);
}

TEST_F(BattleDisplay, BarsNamesAndMarks) {
    constexpr int filling = 3;
    constexpr int full = 11;
    constexpr int health = 2;
    game.general.poison_mark = 'p';
    Driver& keys = start(2);
    open_menu(0);
    battle.combatants[1].ready_meter = 385;
    hp(1) = 50;
    stat(1, Stat::poison) = 999;
    battle.combatants[1].poison_accumulator = 0;
    keys.wait_frames(50);

    EXPECT_EQ(count_pixels({2, 5, 100, 1}, full), 100);
    EXPECT_EQ(count_pixels({2, 15, 100, 1}, filling), 50);
    EXPECT_EQ(battle.heroes[1].hp_bar_width, 43);
    EXPECT_EQ(keys.pixel(222, 5), health);
    EXPECT_EQ(position_of("Bob"), (Point{105, 16}));
    EXPECT_EQ(position_of("50/100"), (Point{137, 16}));
    EXPECT_EQ(position_of("p"), (Point{210, 16}));

    set_option(GameOption::no_ready_bars, true);
    set_option(GameOption::no_hp_bars, true);
    keys.wait_frames(1);
    EXPECT_EQ(count_pixels({0, 0, 100, 30}, builder::default_backdrop_color), 3000);
    EXPECT_EQ(keys.pixel(222, 5), builder::default_backdrop_color);
    EXPECT_SHOWN("Bob");
}

TEST_F(BattleDisplay, ADamageTextRisesUnderTheAttacksCaption) {
    game.attack(0).caption = "Take that!";
    game.attack(0).pattern = builder::Pattern::ring;
    Driver& keys = start();
    open_menu();
    keys.tap({Key::enter, Key::enter});
    keys.wait_until([&] { return battle.sprites[first_attack_sprite].visible; });
    keys.save_picture("battle_attack");
    EXPECT_EQ(position_of("Take that!"), (Point{121, 183}));

    keys.wait_for_text("20");
    EXPECT_EQ(position_of("20"), (Point{70, 98}));
    keys.wait_frames(6);
    // Two pixels up per frame: 98 - 6 * 2 = 86, and the seventh frame removes the text.
    EXPECT_EQ(position_of("20"), (Point{70, 86}));
    keys.wait_frames(1);
    EXPECT_NOT_SHOWN("20");
    keys.wait_until([&] { return !battle.current_attack; });
    EXPECT_NOT_SHOWN("Take that!");
}

TEST_F(BattleDisplay, AnEnemyDissolvesInItsOwnStyleBeforeTheVictory) {
    game.enemy(0) = {.stats = {.hp = 1}, .dissolve_style = 3, .dissolve_ticks = 34};
    Driver& keys = start();
    open_menu();
    keys.tap({Key::enter, Key::enter});
    keys.wait_until([&] { return battle.sprites[4].vanish_countdown == 10; });
    keys.save_picture("battle_dissolve");
    // With 10 of 34 ticks left, 10 / 34 of the 34 * 34 pixels remain, which is 340. The battle
    // isn't over until the countdown has run out.
    EXPECT_EQ(count_pixels(enemy_area, sprite_colors[3]), 340);
    EXPECT_TRUE(battle.is_fighting());
    keys.wait_frames(10);
    EXPECT_EQ(count_pixels(enemy_area, sprite_colors[3]), 0);
    EXPECT_FALSE(battle.is_fighting());
}

TEST_F(BattleDisplay, TheBackdropIsAnimated) {
    for (const int id : {1, 2}) game.backdrop(id).picture = Grid::filled(id);
    game.formation(0).backdrop = 1;
    game.formation(0).extra_backdrops = 1;
    game.formation(0).backdrop_delay = 1;
    Driver& keys = start();
    std::string shown;
    for (int tick = 0; tick < 7; ++tick, keys.wait_frames(1)) {
        shown += std::to_string(keys.pixel(0, 199));
    }
    // Each picture is filled with its own number, so the digits name the picture shown: two frames
    // of each in turn.
    EXPECT_EQ(shown, "1122112");
}

TEST_F(BattleDisplay, OnlyATimerWithAFlagAndAStringIsShown) {
    // A speed of 999 is slow enough to keep the counts still during the test. Timer 0 has a string
    // but no flag, timer 1 a flag but a string number out of reach; only timer 2 has both, and its
    // 90 reads as 1:30.
    plot_timers[0] = {.count = 70, .speed = 999, .pstring = 1};
    plot_timers[1] = {.count = 80, .speed = 999, .flags = 1, .pstring = 9999};
    plot_timers[2] = {.count = 90, .speed = 999, .flags = 2, .pstring = 2};
    start();
    EXPECT_EQ(position_of("1:30"), (Point{281, 186}));
    EXPECT_NOT_SHOWN("1:10");
}

TEST_F(BattleDisplay, ThePauseStopsEverything) {
    Driver& keys = start();
    keys.tap(Key::pause);
    const int meter = battle.combatants[4].ready_meter;
    keys.wait_ms(2000);
    EXPECT_SHOWN("PAUSE");
    EXPECT_EQ(battle.combatants[4].ready_meter, meter);
    keys.tap(Key::pause);
    keys.wait_frames(2);
    EXPECT_NOT_SHOWN("PAUSE");
}

TEST_F(BattleDisplay, DebugKeysWorkUnlessTheGameForbidsThem) {
    Driver& keys = start();
    set_option(GameOption::no_debug_keys, true);
    keys.tap({Key::f11, Key::f5, Key::f4});
    // F11 shows the overlay, F5 gives a million experience and F4 leaves the battle, so F4 comes
    // last below.
    EXPECT_FALSE(keys.shows("dly=") || battle.exp_reward > 0 || ending);

    set_option(GameOption::no_debug_keys, false);
    keys.tap({Key::f11, Key::f5});
    keys.save_picture("battle_overlay");
    EXPECT_SHOWN("v=0 dly=0 tm=0 hp=0 dis=0 fm=0");
    EXPECT_EQ(battle.exp_reward, 1'000'000);
    keys.tap(Key::f4);
    EXPECT_EQ(ending, BattleEnding::escape);
}

TEST_F(BattleDisplay, MissingPicturesAreLoggedOnceAndNotDrawn) {
    game.remove_lump(".pt1");
    game.hero(0).battle_palette = 500;
    Driver& keys = start();
    // Several frames need the missing pictures, but each may be logged only once.
    keys.wait_frames(3);
    EXPECT_EQ(keys.pixel(70, 90), builder::default_backdrop_color);
    EXPECT_EQ(keys.pixel(250, 110), builder::default_backdrop_color);
    EXPECT_THAT(log_lines(), testing::ElementsAre("Failed to load palette (#0)",
                                                  "Failed to load enemy sprite (#0)"));
}

}  // namespace
}  // namespace keldrave::test
