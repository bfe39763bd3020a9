/*
 * Buys, trades and hires in shop 0 and checks the money, the goods and the stored stock. Each test
 * fills the wares before it opens the screen, since load_shop reads them at that point. Item and
 * hero numbers count from 0 in the builder but from 1 in the inventory and the party, hence the +
 * 1 in the checks. A ware that is sold out, or whose condition fails, drops out of the list, and
 * an empty list closes the screen.
 */
#include "party/shops/buy_screen.h"

#include "data/general/tags.h"
#include "party/rules/shop_stock.h"
#include "party/screen_test.h"
#include "party/shops/offer.h"

namespace keldrave::test {
namespace {

class BuyScreen : public ScreenTest {
protected:
    enum { potion = 1, helmet, gem };

    BuyScreen() {
        game.item(potion) = {.name = "Potion"};
        game.item(helmet) = {.name = "Helmet",
                             .description = "Keeps the rain off your ears",
                             .worn = builder::Worn::armor_1};
        game.item(gem) = {.name = "Gem"};
    }

    void open(BuyMode mode, int money, const std::vector<int>& heroes = {ann}) {
        open_with_party(heroes);
        gold = money;
        run([mode] { shop_buy_menu(0, mode, load_shop(0)); });
    }

    // Refers to the shop inside the game, so a change here is a change to the shop.
    std::vector<builder::Ware>& wares = game.shop(0).wares;
};

TEST_F(BuyScreen, SellsWhatThePartyCanPayForWhileTheStockLasts) {
    // The gem waits for tag 5, which buying a helmet turns on. Bob belongs to the hire screen.
    wares = {{.hero = bob},
             {.item = potion, .price = 30},
             {.item = helmet, .price = 40, .stock = 2, .tag_on_buying = 5},
             {.item = gem, .buy_if = 5}};
    open(BuyMode::buy, 100);
    EXPECT_NOT_SHOWN("Bob");
    EXPECT_NOT_SHOWN("Gem");
    EXPECT_NOT_SHOWN("in stock");

    // Two rows are listed and the cursor stops at the end, so the second Down leaves it on the
    // helmet.
    tap(Key::down, 2);
    player->save_picture("buy");
    EXPECT_EQ(position_of("Keeps the rain"), (Point{185, 41}));
    EXPECT_EQ(position_of("Equip: Head"), (Point{197, 61}));
    EXPECT_EQ(position_of("2 in stock"), (Point{201, 71}));
    EXPECT_EQ(position_of("40 Gold"), (Point{133, 183}));

    tap({Key::enter, Key::enter});
    EXPECT_EQ(gold, 20);
    EXPECT_EQ(count_item_held(helmet + 1), 2);
    // Stock is stored plus one, so 1 means none left. The index is the ware's place in the shop's
    // own list, with hidden wares counted.
    EXPECT_EQ(shop_stock[0][2], 1);
    EXPECT_EQ(position_of("Gem"), (Point{11, 26}));
    // A message lasts ten frames, during which it covers the price.
    player->wait_frames(9);
    EXPECT_SHOWN("Purchased Helmet");
    player->wait_frames(1);
    EXPECT_NOT_SHOWN("Helmet");

    // The helmet's row is gone and the cursor has moved up to the potion, whose 30 is more than
    // the 20 left.
    tap(Key::enter);
    player->save_picture("buy_refused");
    EXPECT_SHOWN("Cannot Afford Potion");
    EXPECT_EQ(gold, 20);
    tap(Key::escape);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "");
}

TEST_F(BuyScreen, TakesItemsInTrade) {
    wares = {{.item = helmet, .trade_ins = {{gem}}},
             {.item = helmet, .price = 5, .trade_ins = {{gem}, {potion, 3}, {0, 10}}}};
    open_with_party({ann});
    add_items(gem + 1, 1);
    open(BuyMode::buy, max_gold + 100);  // Only a script can give that much.
    EXPECT_SHOWN("Trade for Gem");
    // The second offer is refused for want of potions and swords. Its price can be read once the
    // message has gone.
    tap({Key::down, Key::enter});
    player->wait_frames(10);
    player->save_picture("buy_trade");
    EXPECT_EQ(position_of("5 Gold and a Gem and 3 Potion and 10"), (Point{17, 178}));
    EXPECT_EQ(position_of("Sword"), (Point{141, 188}));

    // The first Enter uses up the only gem, so the second buys nothing. Gold above the limit is
    // left as it was.
    tap({Key::up, Key::enter, Key::enter});
    EXPECT_EQ(count_item_held(helmet + 1), 1);
    EXPECT_EQ(count_item_held(gem + 1), 0);
    EXPECT_EQ(gold, max_gold + 100);
}

TEST_F(BuyScreen, HiresHeroesWhileThereIsRoom) {
    wares = {{.item = potion}, {.hero = dee, .price = 10, .hire_level = 7}};
    open(BuyMode::hire, 100, {ann, -1, bob, cy});
    player->save_picture("hire");
    EXPECT_NOT_SHOWN("Potion");
    EXPECT_SHOWN("100 HP");

    // The builder's frame n is a block of colour 57 + 16n.
    std::string poses;
    for (int frame = 0; frame < 32; ++frame, player->wait_frames(1)) {
        poses += std::to_string((player->pixel(240, 130) - 57) / 16);
    }
    // Steps 0 and 1 take turns for twenty frames, two frames each, then 2 and 3 stay for four
    // frames each before the walk goes on. Colour 89, for one, is (89 - 57) / 16 = 2.
    EXPECT_EQ(poses, "00110011001100110011222233330011");

    tap(Key::enter);
    // Dee takes the gap in slot 1, which was the last free active place.
    EXPECT_EQ(party[1], dee + 1);
    EXPECT_EQ(level(1), 7);
    EXPECT_SHOWN("Dee Joined!");
    EXPECT_SHOWN("No Room in Party");
    tap(Key::enter);
    EXPECT_SHOWN("Cannot Hire Dee");
    EXPECT_EQ(gold, 90);
}

TEST_F(BuyScreen, ClosesWithNothingLeftAndLeavesTheNewHeroAPicture) {
    wares = {{.hero = bob, .stock = 1}};
    // A shop with just a hero for hire has nothing to buy, so this closes at once.
    open(BuyMode::buy, 0);
    EXPECT_TRUE(player->finished());
    open(BuyMode::hire, 0);
    tap(Key::enter);
    EXPECT_TRUE(player->finished());

    // Hiring must have stored Bob's picture for slot 1: his frame 0 is drawn in colour 57.
    draw_walking_picture(1, 0, 0, 0, 3);
    EXPECT_EQ(video_pages[3][0], 57);
}

TEST_F(BuyScreen, TheViewKeepsTheCursorInSight) {
    wares.assign(20, {.item = potion, .stock = 1});
    wares[4].name = "Fifth";
    wares[19].name = "Last";
    open(BuyMode::buy, 0);
    tap(Key::down, 20);
    EXPECT_SHOWN("Last");
    EXPECT_NOT_SHOWN("Fifth");

    // The top row sells out, and the cursor goes to the row above it.
    tap(Key::up, 14);
    tap(Key::enter);
    EXPECT_EQ(position_of("Fifth"), (Point{11, 16}));
}

TEST(Offer, LongTextsAreSplitInTwo) {
    // Up to 17 characters stay on one line. Longer texts break at the last space or hyphen within
    // the first 18, and a hyphen stays on the first line: "Sharp, and double-" is exactly 18. A
    // hyphen at the very start is no place to break.
    const std::pair<std::string, TwoLines> descriptions[] = {
        {"Seventeen long ok", {"Seventeen long ok"}},
        {"Eighteen long text", {"Eighteen long", "text"}},
        {"Sharp and a double-edged", {"Sharp and a", "double-edged"}},
        {"Sharp, and double-edged", {"Sharp, and double-", "edged"}},
        {"-Unbreakablewordofsomelength", {"-Unbreakablewordof"}},
    };
    for (const auto& [text, lines] : descriptions) {
        EXPECT_EQ(split_description(text), lines) << text;
    }

    // A price has room for 38 characters before it is split.
    const std::string full(38, 'a');
    EXPECT_EQ(split_price(full), TwoLines{full});
    EXPECT_EQ(split_price("a " + full), (TwoLines{"a " + full.substr(0, 16), full.substr(17)}));
}

}  // namespace
}  // namespace keldrave::test
