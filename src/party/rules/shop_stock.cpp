/*
 * Stores what is left of each thing as one number: 0 for never shown, 1 for sold out, n + 1 for n
 * pieces and a negative number for unlimited. init_shop_stock has to run first, since the other
 * functions expect an entry that is no longer 0.
 */
#include "party/rules/shop_stock.h"

#include "core/base/numbers.h"

namespace keldrave {

ShopStock shop_stock;

namespace {

constexpr int unlimited = -1;
constexpr int never_shown = 0;
constexpr int sold_out = 1;

StockOfShop& stock_of(int shop) {
    if (is_index(shop, shop_stock)) return shop_stock[shop];
    static StockOfShop unremembered;
    unremembered.fill(never_shown);
    return unremembered;
}

}  // namespace

StockOfShop& init_shop_stock(int shop, const ShopData& record, const ShopStuffList& stuff) {
    StockOfShop& stock = stock_of(shop);
    for (int thing = 0; thing < record.thing_count; ++thing) {
        if (stock[thing] != never_shown) continue;
        const int initial = stuff[thing].initial_stock;
        // An initial stock of 5 is stored as 6, and one of 0 as 1.
        stock[thing] = initial < 0 ? initial : sold_out + initial;
    }
    return stock;
}

bool is_sold_out(int stock) {
    return stock == sold_out;
}

std::optional<int> counted_stock(int stock) {
    if (stock <= sold_out) return std::nullopt;
    return stock - sold_out;
}

void take_from_stock(int& stock) {
    if (stock > sold_out) --stock;
}

void add_sale_to_stock(int& stock, SellType sell_type) {
    if (sell_type == SellType::unlimits_stock) stock = unlimited;
    if (sell_type == SellType::adds_to_stock && stock >= sold_out) stock = saturating_add(stock, 1);
}

}  // namespace keldrave
