// The screen on which the party sells its items to a shop.
#pragma once

#include "data/party/shops.h"

namespace keldrave {

void shop_sell_menu(int shop, const ShopData& record);

}  // namespace keldrave
