// The screen on which a shop offers its items, or its heroes.
#pragma once

#include "data/party/shops.h"

namespace keldrave {

enum class BuyMode { buy, hire };

void shop_buy_menu(int shop, BuyMode mode, const ShopData& record);

}  // namespace keldrave
