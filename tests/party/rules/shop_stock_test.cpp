/*
 * Checks that a shop's stock is filled from its records once and then follows the trade, with
 * counts stored one higher and -1 for an unlimited stock.
 */
#include "party/rules/shop_stock.h"

#include <gtest/gtest.h>

namespace keldrave::test {
namespace {

const ShopData record{.thing_count = 3};
// The fourth thing lies beyond the record's count of three and is left out.
const ShopStuffList stuff{
    {{.initial_stock = 2}, {.initial_stock = 0}, {.initial_stock = -1}, {.initial_stock = 9}}};

TEST(ShopStocks, AreFilledOnceAndThenFollowTheTrade) {
    StockOfShop& stock = init_shop_stock(99, record, stuff);
    EXPECT_EQ(shop_stock[99], (StockOfShop{3, 1, -1}));
    EXPECT_EQ(counted_stock(stock[0]), 2);
    EXPECT_EQ(counted_stock(stock[2]), std::nullopt);

    // The third taking finds the stock at 1, which means sold out, and changes nothing.
    for (const int thing : {0, 0, 0, 2}) take_from_stock(stock[thing]);
    EXPECT_EQ(init_shop_stock(99, record, stuff), (StockOfShop{1, 1, -1}));
    EXPECT_TRUE(is_sold_out(stock[0]));

    add_sale_to_stock(stock[0], SellType::adds_to_stock);
    add_sale_to_stock(stock[0], SellType::normal);
    add_sale_to_stock(stock[1], SellType::unlimits_stock);
    add_sale_to_stock(stock[2], SellType::adds_to_stock);
    EXPECT_EQ(stock, (StockOfShop{2, -1, -1}));
}

TEST(ShopStocks, BeyondTheTableAreNotRemembered) {
    // Such a shop is stocked afresh on each call, so shop 100 has 3 again after one was taken.
    for (const int shop : {100, 100, -1}) {
        StockOfShop& stock = init_shop_stock(shop, record, stuff);
        EXPECT_EQ(stock[0], 3);
        take_from_stock(stock[0]);
    }
    EXPECT_TRUE(shop_stock == ShopStock{});
}

}  // namespace
}  // namespace keldrave::test
