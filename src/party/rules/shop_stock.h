// What the shops have left. It changes only by buying and selling, and is saved with the game.
#pragma once

#include <optional>

#include "data/party/shops.h"

namespace keldrave {

extern ShopStock shop_stock;

// Gives the things that have never been on show their initial stock, and returns the shop's
// entries. Any shop number will do: one beyond the table starts afresh at every call.
StockOfShop& init_shop_stock(int shop, const ShopData& record, const ShopStuffList& stuff);

// The following work on one such entry.
bool is_sold_out(int stock);

// None when the thing is unlimited or sold out.
std::optional<int> counted_stock(int stock);

void take_from_stock(int& stock);

// What selling the thing to the shop does to its stock.
void add_sale_to_stock(int& stock, SellType sell_type);

}  // namespace keldrave
