// Shops (the ".sho" lump) and the things that they trade (the ".stf" lump).
#pragma once

#include <array>
#include <string>

#include "core/base/path.h"

namespace keldrave {

constexpr int things_per_shop = 50;
constexpr int stocked_shop_count = 100;

enum class ShopService { buy, sell, hire, inn, equip, save, map, team };
constexpr int shop_service_count = 8;

struct ShopData {
    std::string name;
    int thing_count = 0;  // always within 0..things_per_shop
    int services = 0;     // one bit for each ShopService
    int inn_price = 0;
    int inn_script = 0;  // a trigger number; 0 or less for none

    bool offers(ShopService service) const;
};

// A record may hold other values, in both enumerations.
enum class ThingType { item, hero };

enum class SellType {
    normal,
    unlimits_stock,
    adds_to_stock,  // only to a counted one
    refused,
};

// Unlike in the record, both numbers are the true ones.
struct TradeItem {
    int item = -1;  // negative for none
    int count = 1;
};

struct ShopStuff {
    std::string name;
    ThingType type = ThingType::item;
    int id = 0;               // the item's or the hero's own number, without + 1
    int initial_stock = 0;    // negative for unlimited
    int buy_condition = 0;    // a tag condition
    int sell_condition = 0;   // a tag that must be on, or off when negative; 0 for none
    int tag_when_bought = 0;  // turned on, or off when negative; 0 for none
    int tag_when_sold = 0;    // likewise
    int price = 0;
    std::array<TradeItem, 4> trade_ins{};  // asked for besides the price

    // One word of the record holds both; `type` tells which counts.
    int hire_level = 0;
    SellType sell_type = SellType::normal;

    int sale_price = 0;
    TradeItem given_when_sold;
};

using ShopStuffList = std::array<ShopStuff, things_per_shop>;

// What is left of each thing of each shop: 0 before the first visit, else the number left + 1, or
// negative for unlimited.
using StockOfShop = std::array<int, things_per_shop>;
using ShopStock = std::array<StockOfShop, stocked_shop_count>;

Path shop_stuff_file();

// What the lumps do not hold reads as 0.
ShopData load_shop(int shop);
ShopStuffList load_shop_stuff(int shop);

}  // namespace keldrave
