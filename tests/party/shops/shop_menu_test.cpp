/*
 * Enters a shop and goes through its services, with attention to what happens between the screens:
 * the menu, the page behind it and the fades. The menu lists the services the shop has, while a
 * shop with a single service goes straight to it and one with none returns at once. Saving and the
 * map are passed out through WorldServices, which here just notes the requests. The fade still
 * owed is kept in needf, which the menu changes by reference and may leave for its caller.
 */
#include "party/shops/shop_menu.h"

#include "party/screen_test.h"
#include "script/instances.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

class ShopMenu : public ScreenTest {
protected:
    void open(int money = 0, int number = 0) {
        open_with_party({ann, bob});
        gold = money;
        hp(0) = 1;
        run([this, number] { shop_menu(number, needf, world); });
    }

    // The assignment yields the game's own shop, so the tests switch services on through this
    // reference before they open it.
    builder::Shop& shop = game.shop(0) = {.name = "Corner Shop", .inn_price = 30};
    int needf = 0;
    std::vector<std::string> asked;
    WorldServices world{
        .save_game = [this](int slot) { asked.push_back("save " + std::to_string(slot)); },
        .show_minimap = [this] { asked.emplace_back("map"); }};
};

TEST_F(ShopMenu, EachServiceOpensItsScreen) {
    shop.buy = shop.sell = shop.hire = shop.inn = true;
    shop.equip = shop.save = shop.map = shop.team = true;
    shop.wares = {{.name = "Blade", .item = 0}, {.hero = dee}};
    open();
    player->save_picture("shop");
    EXPECT_EQ(position_of("Corner Shop"), (Point{117, 86}));
    EXPECT_EQ(position_of("Exit"), (Point{145, 190}));

    // The cursor is on the first row already and does not wrap, so the loop starts with buying.
    tap(Key::up);
    for (const char* text : {"Blade", "0 Gold", "Dee", "THE INN COSTS", "Equip Who?"}) {
        tap(Key::enter);
        EXPECT_SHOWN(text);
        tap({Key::escape, Key::down});
    }
    // The loop ended one row below Equip, so Up returns to it. The second Enter chooses the hero.
    tap({Key::up, Key::enter, Key::enter});
    player->save_picture("shop_equip");
    EXPECT_SHOWN("-EXIT-");
    // In the save menu, Up from the top row wraps to slot 3, hence "save 3".
    tap({Key::escape, Key::down, Key::enter, Key::up, Key::enter, Key::down, Key::enter});
    EXPECT_THAT(asked, ElementsAre("save 3", "map"));
    tap({Key::down, Key::enter});
    EXPECT_SHOWN("-REMOVE-");
    tap(Key::escape);

    sounds();
    tap({Key::down, Key::down, Key::enter});
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "..x");
}

TEST_F(ShopMenu, OnlyTheInnHidesTheMenuAndNoServiceSpoilsTheStoredPictures) {
    shop.hire = shop.inn = shop.equip = shop.save = shop.team = true;
    shop.wares = {{.hero = dee}};
    constexpr int map_color = 200;
    open_with_party({ann, bob});
    video_pages[visible_page].fill(map_color);
    video_pages[3].fill(201);
    // A mark in the last byte shows whether a screen has written to the end of the page.
    video_pages[walking_picture_page].back() = 202;
    // The pair holds copies, so it keeps the state from before the shop opened.
    const auto stored = std::pair(video_pages[walking_picture_page], video_pages[3]);
    run([this] { shop_menu(0, needf, world); });
    const auto map_shows_at = [&](int x, int y) { return player->pixel(x, y) == map_color; };

    tap(Key::enter);
    EXPECT_EQ(ui_color_at(160, 170), 18) << "the menu, between the two halves of the hire screen";
    tap({Key::escape, Key::down, Key::enter});
    // The inn shows the map where the menu stood a moment ago.
    EXPECT_TRUE(map_shows_at(160, 170));
    for (int service = 0; service < 3; ++service) tap({Key::escape, Key::down, Key::enter});
    tap(Key::escape);
    EXPECT_TRUE(map_shows_at(80, 60) && map_shows_at(160, 60) && map_shows_at(160, 10));
    EXPECT_TRUE(stored == std::pair(video_pages[walking_picture_page], video_pages[3]));
}

TEST_F(ShopMenu, AShopWithoutServicesDoesNotOpen) {
    // Shop 0 exists but has no services, and the other two numbers lie outside the shops there
    // are.
    for (const int number : {0, -1, 32'000}) {
        open(0, number);
        EXPECT_TRUE(player->finished());
    }
    EXPECT_EQ(sounds(), "");
}

TEST_F(ShopMenu, ALoneInnOpensAtOnceAndWantsItsFullPrice) {
    shop.inn = true;
    open(29);
    // With 29 of 30 gold the Enter is refused and the inn stays open, so Left and Enter are needed
    // to leave.
    tap(Key::enter);
    player->save_picture("inn");
    EXPECT_EQ(position_of("THE INN COSTS 30 Gold"), (Point{77, 71}));
    EXPECT_EQ(position_of("You have 29 Gold"), (Point{97, 81}));
    EXPECT_EQ(position_of("1/100"), (Point{137, 6}));
    tap({Key::left, Key::enter});
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(gold, 29);
    EXPECT_EQ(hp(0), 1);
    EXPECT_EQ(sounds(), "+");

    open(30);
    tap(Key::enter);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(hp(0), 100);
    // The night leaves the screen dark blue. With no menu to return to, the 1 leaves the fade-in
    // to the caller.
    EXPECT_EQ(needf, 1);
    EXPECT_EQ(shown_color(0, 0), rgb(0, 0, 80));
}

TEST_F(ShopMenu, TheMenuCarriesOnAPendingFadeAndFadesInAfterTheNight) {
    shop.inn = shop.map = true;
    needf = 2;
    open(30);
    // The first frame of the menu takes one off the count. After the night the menu is shown again
    // and does the fade itself, down to 0.
    EXPECT_EQ(needf, 1);
    tap({Key::enter, Key::enter});
    EXPECT_SHOWN("Corner Shop");
    EXPECT_EQ(needf, 0);
    EXPECT_TRUE(screen_faded_in);
    EXPECT_EQ(hp(0), 100);
}

TEST_F(ShopMenu, ALoneServiceDoesNotRunInTheDark) {
    shop.buy = true;
    shop.wares = {{.name = "Blade", .item = 0}};
    open_with_party({ann, bob});
    run([this] {
        fade_screen_out();
        // No menu comes up to count this down, so the fade has to be done before the buy screen
        // waits for a key.
        needf = 2;
        shop_menu(0, needf, world);
    });
    player->save_picture("lone_shop");
    EXPECT_SHOWN("Blade");
    EXPECT_NE(shown_color(80, 150), 0) << "the list's box";
    EXPECT_TRUE(screen_faded_in);
    EXPECT_EQ(needf, 0);
}

TEST_F(ShopMenu, AnInnsScriptTakesThePlaceOfTheNight) {
    shop.inn = shop.map = true;
    shop.inn_script = game.add_script({1});
    open(30);
    tap({Key::enter, Key::enter});
    // The shop closes although it has a map to offer too, so that the script can run. The party is
    // healed all the same, and no fade is left over.
    EXPECT_TRUE(player->finished());
    EXPECT_TRUE(any_script_runs());
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(needf, 0);
    EXPECT_EQ(sounds(), "+x");
}

}  // namespace
}  // namespace keldrave::test
