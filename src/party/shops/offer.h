// A thing that a shop offers: whether the party can have it, how it is described, and the deal.
#pragma once

#include <string>
#include <string_view>

#include "core/video/sprite_cache.h"
#include "data/party/shops.h"
#include "data/text/global_texts.h"

namespace keldrave {

// The party has the money and the items asked for, and room for a hero.
bool can_buy(const ShopStuff& thing);

// Pays, and takes the item or the hero. `stock` is the thing's entry in the shop's stock.
void buy_thing(const ShopStuff& thing, int& stock);

struct TwoLines {
    std::string first;
    std::string second{};

    bool operator==(const TwoLines&) const = default;
};

// To fit the width of the screen, and that of the panel beside the list.
TwoLines split_price(const std::string& price);
TwoLines split_description(const std::string& description);

struct OfferInfo {
    TwoLines price;
    TwoLines description;
    std::string summary;  // where an item is worn, or a hero's HP

    SharedSprites hero_picture;  // null for an item
    Palette16 hero_palette{};
};

// `trade_opening` begins a price that has no money in it.
OfferInfo describe_offer(const ShopStuff& thing, std::string_view trade_opening,
                         const BasicNames& names);

}  // namespace keldrave
