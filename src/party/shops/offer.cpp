/*
 * Tests, carries out and describes the deal for one entry of a shop's list. The test and the
 * payment go by the same list of trade-ins, so what `can_buy` asks for is what `buy_thing` takes.
 * `buy_thing` does not test the price or the trade-ins again, so `can_buy` must hold before it is
 * called. The description is made of texts that are split to fit two lines.
 */
#include "party/shops/offer.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <fmt/core.h>

#include "data/color/palettes.h"
#include "data/party/items.h"
#include "party/roster.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/inventory.h"
#include "party/rules/shop_stock.h"
#include "party/screens/joining.h"
#include "party/screens/screen_drawing.h"
#include "party/shops/trading.h"

namespace keldrave {
namespace {

// An item number below 0 marks a trade-in that is not used.
std::vector<TradeItem> build_trade_in_list(const ShopStuff& thing) {
    std::vector<TradeItem> asked;
    std::ranges::copy_if(thing.trade_ins, std::back_inserter(asked),
                         [](TradeItem trade) { return trade.item >= 0; });
    return asked;
}

bool is_held(TradeItem trade) {
    // Trade-ins count items from 0 and the inventory functions from 1, so item 0 is asked for as
    // 1.
    return count_item_held(trade.item + 1) >= trade.count;
}

std::string price_text(const ShopStuff& thing, std::string_view trade_opening,
                       const BasicNames& names) {
    std::string price = thing.price > 0 ? money_text(thing.price, names) : "";
    for (const TradeItem trade : build_trade_in_list(thing)) {
        append_trade_item(price, trade, trade_opening);
    }
    return price;
}

void describe_item(OfferInfo& info, const ItemData& item, const BasicNames& names) {
    info.description = split_description(item.description);
    // `equip_slot` counts from 1, and 0 or less means that the item is not worn. Its summary then
    // stays empty.
    if (item.equip_slot <= 0) return;
    const int place = item.equip_slot - 1;
    info.summary =
        read_global_string(texts::equips_as) + " " +
        (place == weapon_slot ? read_global_string(texts::weapon) : names.armour_slot(place));
}

void describe_hero(OfferInfo& info, const HeroDef& hero, const BasicNames& names) {
    const StatValues stats =
        joining_stats(hero, loaditemdata(hero.default_weapon), joining_level(hero));
    info.summary = fmt::format("{} {}", stats[Stat::hp], names.stat(Stat::hp));
    info.hero_picture = load_sprite_frames(SpriteType::hero, hero.battle_picture);
    info.hero_palette =
        read_palette16_slot(hero.battle_palette, SpriteType::hero, hero.battle_picture);
    // This is the same test by which `can_buy` turns a hero down, so the panel gives the reason
    // before the player tries.
    if (!first_empty_active_slot()) {
        info.description = {read_global_string(texts::no_room_in_party)};
    }
}

}  // namespace

bool can_buy(const ShopStuff& thing) {
    if (thing.type == ThingType::hero && !first_empty_active_slot()) return false;
    return thing.price <= gold && std::ranges::all_of(build_trade_in_list(thing), is_held);
}

void buy_thing(const ShopStuff& thing, int& stock) {
    take_from_stock(stock);
    set_trade_tag(thing.tag_when_bought);
    spend_gold(thing.price);
    // The trade-ins go before the new item comes, so that a slot they free can take it.
    for (const TradeItem trade : build_trade_in_list(thing)) {
        remove_items(trade.item + 1, trade.count);
    }

    if (thing.type == ThingType::item) add_items(thing.id + 1, 1);
    if (const auto slot = first_empty_active_slot(); slot && thing.type == ThingType::hero) {
        join_hero(thing.id + 1, *slot, thing.hire_level);
    }
    // Comes last, so that the tags are worked out from the inventory and the party as the deal
    // leaves them.
    update_party_tags();
}

// The character at the break is dropped, even where it is no blank.
TwoLines split_price(const std::string& price) {
    constexpr std::size_t line_length = 38;
    constexpr std::size_t earliest_break = 18;
    if (price.size() <= line_length) return {price};

    // Looks backwards for a space from index 37, but no further than index 18. A price of 45
    // characters with a space at 30, and none from 31 to 37, becomes lines of 30 and 14.
    std::size_t gap = line_length - 1;
    while (gap > earliest_break && price[gap] != ' ') --gap;
    return {price.substr(0, gap), price.substr(gap + 1)};
}

TwoLines split_description(const std::string& description) {
    constexpr std::size_t line_length = 18;
    if (description.size() < line_length) return {description};

    TwoLines lines{description};
    // "Heals a single hero by magic" has its last break within reach at index 14, which gives
    // "Heals a single" and "hero by magic". The break stays on the first line, and only a space is
    // taken off below.
    const std::size_t last = description.find_last_of(" -,.", line_length - 1);
    if (last != std::string::npos && last > 0) {
        lines = {description.substr(0, last + 1), description.substr(last + 1)};
    }
    if (lines.first.ends_with(' ')) lines.first.pop_back();
    // This cuts only where no break was found: the first line is then still the whole description,
    // and the second is empty.
    lines.first = lines.first.substr(0, line_length);
    return lines;
}

OfferInfo describe_offer(const ShopStuff& thing, std::string_view trade_opening,
                         const BasicNames& names) {
    OfferInfo info;
    info.price = split_price(price_text(thing, trade_opening, names));
    // A thing that is neither item nor hero gets a price and nothing else.
    if (thing.type == ThingType::item) describe_item(info, loaditemdata(thing.id), names);
    if (thing.type == ThingType::hero) describe_hero(info, load_hero_data(thing.id), names);
    return info;
}

}  // namespace keldrave
