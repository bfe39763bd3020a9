/*
 * Shows the inventory as a grid and sells one item at a time from the slot under the cursor. Each
 * slot in use has a bid, worked out on opening and again after each sale, and the info line is
 * text made from the bid at the cursor. A sale pays the bid, applies the shop's entries for that
 * item, takes the item from its slot and then renews bids and text.
 */
#include "party/shops/sell_screen.h"

#include <array>
#include <string>
#include <vector>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/ui_colors.h"
#include "data/general/tags.h"
#include "data/party/items.h"
#include "party/rules/automatic_tags.h"
#include "party/rules/inventory.h"
#include "party/rules/shop_stock.h"
#include "party/screens/item_grid.h"
#include "party/screens/menu_screen.h"
#include "party/screens/screen_drawing.h"
#include "party/shops/trading.h"
#include "party/walking_pictures.h"

namespace keldrave {
namespace {

// What the shop says to the item in one inventory slot.
struct Bid {
    int price = 0;
    bool refused = false;  // once set, it holds until the screen is opened again
};

struct SellScreen {
    int thing_count = 0;
    const ShopStuffList& stuff;
    StockOfShop& stock;
    BasicNames names = load_global_strings();

    std::array<Bid, inventory_size> bids{};
    ItemGrid grid{};
    std::string info{};
    ShopMessage message{};
};

// The things of the shop that are the item in this slot. There may be several.
std::vector<int> things_for_slot(const SellScreen& screen, int slot) {
    // Goes by the item number in the slot, so callers first make sure that the slot is in use.
    std::vector<int> things;
    for (int thing = 0; thing < screen.thing_count; ++thing) {
        const ShopStuff& entry = screen.stuff[thing];
        if (entry.type == ThingType::item && entry.id == inventory[slot].item) {
            things.push_back(thing);
        }
    }
    return things;
}

bool is_refused(const ShopStuff& thing) {
    return !check_plain_tag_condition(thing.sell_condition) || thing.sell_type == SellType::refused;
}

void refresh_sale_prices(SellScreen& screen) {
    for (int slot = 0; slot < inventory_size; ++slot) {
        // Empty slots are passed over and keep the bid they had.
        if (!inventory[slot].used) continue;
        const ItemData item = loaditemdata(inventory[slot].item);
        Bid& bid = screen.bids[slot];
        // Half the value, rounded down, is the bid for an item the shop does not list: 25 gives
        // 12. Otherwise the shop's own price replaces it, and with several matching things the
        // last one counts.
        bid.price = floor_div(item.value, 2);
        if (item.use_type == ItemUseType::kept) bid.refused = true;
        for (const int thing : things_for_slot(screen, slot)) {
            bid.price = screen.stuff[thing].sale_price;
            // One refusing entry is enough, even if other entries for the same item would take it.
            if (is_refused(screen.stuff[thing])) bid.refused = true;
        }
    }
}

std::string bid_text(const SellScreen& screen, int slot) {
    const Bid& bid = screen.bids[slot];
    if (bid.refused) return read_global_string(texts::cannot_sell);

    std::string text;
    // With no price the text is still empty at this point, so it may come to hold only the goods
    // given in exchange. If there are none of those either, the item is called worth nothing.
    if (bid.price > 0) {
        text = read_global_string(texts::worth) + " " + money_text(bid.price, screen.names);
    }
    for (const int thing : things_for_slot(screen, slot)) {
        const auto [item, count] = screen.stuff[thing].given_when_sold;
        if (item < 0) continue;
        append_trade_item(text, {item, larger(count, 1)},
                          read_global_string(texts::sell_trade_for));
    }
    return text.empty() ? read_global_string(texts::worth_nothing) : text;
}

// Has to be called whenever the cursor or the bids change, as drawing only prints the stored text.
void refresh_sale_info(SellScreen& screen) {
    const int slot = screen.grid.cursor;
    screen.info = inventory[slot].used ? bid_text(screen, slot) : "";
}

// Input

void sell_one(SellScreen& screen, int slot) {
    // Made first, while the slot still holds the item whose caption it quotes.
    screen.message = deal_message(read_global_string(texts::sold) + " " +
                                  inventory[slot].caption.substr(0, max_item_name_length));
    add_gold(screen.bids[slot].price);
    // The price is paid once, from the bid, but each matching entry of the shop sets its tag,
    // gives its goods and changes its stock.
    for (const int thing : things_for_slot(screen, slot)) {
        const ShopStuff& entry = screen.stuff[thing];
        set_trade_tag(entry.tag_when_sold);
        add_items(entry.given_when_sold.item + 1, entry.given_when_sold.count);
        add_sale_to_stock(screen.stock[thing], entry.sell_type);
    }
    // Must not come before the loop, which finds the shop's entries by the item in this slot.
    take_one_from_slot(slot);
    // The tags have to be up to date before the bids are renewed, since a bid can be refused by a
    // tag condition.
    update_item_tags();
    refresh_sale_prices(screen);
    refresh_sale_info(screen);
}

ScreenStep update(SellScreen& screen) {
    age_message(screen.message);
    // Read before the cursor moves, so use and a direction pressed together sell from the slot
    // that was selected.
    const int slot = screen.grid.cursor;
    if (control_pressed(Control::use) && inventory[slot].used && !screen.bids[slot].refused) {
        sell_one(screen, slot);
    }
    if (move_in_item_grid(screen.grid)) refresh_sale_info(screen);
    return control_pressed(Control::cancel) ? ScreenStep::leave : ScreenStep::stay;
}

// Drawing

Ink slot_ink(const SellScreen& screen, int slot, Blink blink) {
    const bool refused = screen.bids[slot].refused;
    // Only the slot under the cursor gets a second colour. A refused item there is a steady gold,
    // where others blink.
    if (slot != screen.grid.cursor) return {entry_color(false, blink, !refused)};
    return {refused ? ui_colors[UiColor::gold] : blinking_color(UiColor::selected, blink),
            ui_colors[UiColor::highlight_blink]};
}

void draw(const SellScreen& screen, Blink blink) {
    const auto cell_of = [&](int slot) {
        return GridCell{inventory[slot].caption, slot_ink(screen, slot, blink)};
    };
    draw_item_grid(screen.grid, cell_of, screen.info);
    print_right_aligned(money_text(gold, screen.names), 310, 1, ui_colors[UiColor::gold]);
    draw_message(screen.message, blink);
}

}  // namespace

void shop_sell_menu(int shop, const ShopData& record) {
    const ShopStuffList stuff = load_shop_stuff(shop);
    SellScreen screen{record.thing_count, stuff, init_shop_stock(shop, record, stuff)};
    // The bids come first, because the info text is made from them.
    refresh_sale_prices(screen);
    refresh_sale_info(screen);
    poll_keys();
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat.blink); });
    reload_party_sprites();
}

}  // namespace keldrave
