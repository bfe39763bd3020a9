/*
 * Sells from a prepared inventory and checks what the shop offers and what a sale changes. Without
 * an entry for the item the shop pays half its value, and an entry replaces that with its own
 * terms. The offer is worked out from the wares and tags, so a sale that turns a tag on can rule
 * out the next one.
 */
#include "party/shops/sell_screen.h"

#include "data/general/tags.h"
#include "party/rules/shop_stock.h"
#include "party/screen_test.h"

namespace keldrave::test {
namespace {

using builder::OnSale;

class SellScreen : public ScreenTest {
protected:
    enum { rock = 1, gem, key, dust };

    SellScreen() {
        game.item(rock) = {.name = "Rock", .value = 7};
        game.item(gem) = {.name = "Gem", .value = 100};
        game.item(key) = {.name = "Key", .value = 8, .use = builder::ItemUse::cannot_discard};
        game.item(dust) = {.name = "Dust", .value = 1};
    }

    void open_with_items(const std::vector<int>& items) {
        open_with_party({ann});
        // The given items must be the only ones, since the tests count on the first being in slot
        // 0 under the cursor.
        clear_inventory(inventory);
        for (const int item : items) add_items(item + 1, 1);
        run([] { shop_sell_menu(0, load_shop(0)); });
    }

    std::vector<builder::Ware>& wares = game.shop(0).wares;
};

TEST_F(SellScreen, PaysHalfTheValueUpToTheMostThatThePartyCanHold) {
    open_with_items({rock, rock, key});
    // Half of 7 is rounded down to 3.
    EXPECT_EQ(position_of("Worth 3 Gold"), (Point{113, 176}));
    EXPECT_EQ(ui_color_of("Key"), 2);
    tap(Key::enter);
    player->save_picture("sell");
    EXPECT_SHOWN("Sold Rock");
    EXPECT_EQ(position_of("3 Gold"), (Point{263, 2}));

    // The sale would bring the gold to two above the limit, so only one piece is added. The second
    // Enter finds the slot empty.
    gold = max_gold - 1;
    tap({Key::enter, Key::enter});
    EXPECT_EQ(gold, max_gold);
    EXPECT_FALSE(inventory[0].used);
    player->wait_frames(10);
    EXPECT_NOT_SHOWN("Worth");

    // The key has a value of 8 but cannot be discarded, so Enter does not sell it.
    tap({Key::right, Key::enter, Key::escape});
    EXPECT_EQ(count_item_held(key + 1), 1);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "");
}

TEST_F(SellScreen, TheShopsOwnListDecidesWhatItOffers) {
    // The first case lists another item, so the gem brings half of 100. Of two entries for the gem
    // the later price counts. A sell_if of 5 wants tag 5 on and -5 wants it off, and it is off
    // here.
    const struct {
        std::vector<builder::Ware> wares;
        std::string info;
    } cases[] = {
        {{{.item = rock}}, "Worth 50 Gold"},
        {{{.item = gem}}, "Worth Nothing"},
        {{{.item = gem, .sale_price = 4}, {.item = gem, .sale_price = 9}}, "Worth 9 Gold"},
        {{{.item = gem, .sale_item = {dust, 3}}}, "Trade for 3 Dust"},
        {{{.item = gem, .sale_price = 4, .sale_item = {dust}}}, "Worth 4 Gold and a Dust"},
        {{{.item = gem, .on_sale = OnSale::refused}}, "CANNOT SELL"},
        {{{.item = gem, .sale_price = 4, .sell_if = 5}}, "CANNOT SELL"},
        {{{.item = gem, .sale_price = 4, .sell_if = -5}}, "Worth 4 Gold"},
    };
    for (const auto& shop : cases) {
        wares = shop.wares;
        player.reset();
        // Otherwise the text of the previous case could still be on the page and satisfy the
        // check.
        clear_page(visible_page);
        open_with_items({gem});
        EXPECT_SHOWN(shop.info);
    }
}

TEST_F(SellScreen, ASaleActsOnEveryThingThatNamesTheItem) {
    wares = {{.item = gem, .stock = 0, .sale_item = {dust, 3}, .on_sale = OnSale::stock_grows},
             {.item = gem,
              .stock = 5,
              .sale_price = 9,
              .on_sale = OnSale::stock_becomes_unlimited,
              .sell_if = -5,
              .tag_on_selling = 5}};
    open_with_items({gem, gem});
    // The first sale pays by both entries, 9 gold and 3 dust, and turns tag 5 on. That breaks the
    // -5 condition, so the second gem stays.
    tap({Key::enter, Key::enter});
    EXPECT_EQ(gold, 9);
    EXPECT_EQ(count_item_held(gem + 1), 1);
    EXPECT_EQ(count_item_held(dust + 1), 3);
    // Stored plus one, the stock of 0 was 1 and has grown to 2. Minus one stands for an unlimited
    // stock.
    EXPECT_EQ(shop_stock[0][0], 2);
    EXPECT_EQ(shop_stock[0][1], -1);
    EXPECT_TRUE(tag_is_on(5));
    EXPECT_EQ(ui_color_of("Gem     \x01"), 16);
}

}  // namespace
}  // namespace keldrave::test
