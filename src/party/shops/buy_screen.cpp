/*
 * Runs the list of things that a shop sells, or of heroes that it hires out, as `mode` says. The
 * rows hold what is on offer now and are rebuilt after each attempt to buy, since a deal can
 * change stock, money and tags. Cursor and scroll position are thing numbers that are turned into
 * rows by a search, so they outlive a rebuild. `update` changes the screen, and the drawing
 * functions only read it.
 */
#include "party/shops/buy_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/tags.h"
#include "party/rules/inventory.h"
#include "party/rules/shop_stock.h"
#include "party/screens/menu_screen.h"
#include "party/screens/screen_drawing.h"
#include "party/shops/offer.h"
#include "party/shops/trading.h"
#include "party/walking_pictures.h"

namespace keldrave {
namespace {

constexpr int shown_rows = 15;

// `thing` is an index into both `stuff` and `stock`. `affordable` is as it was when the rows were
// last built.
struct Row {
    int thing = 0;
    bool affordable = false;
};

struct BuyScreen {
    BuyMode mode = BuyMode::buy;
    int thing_count = 0;
    // Held by reference, so the list must outlive the screen; `shop_buy_menu` keeps it as a local.
    const ShopStuffList& stuff;
    StockOfShop& stock;
    BasicNames names = load_global_strings();
    std::string in_stock_words = read_global_string(texts::in_stock);

    std::vector<Row> rows{};

    // Both are things, not rows: a deal can make things come and go anywhere in the list.
    int cursor = 0;
    int top = 0;

    OfferInfo info{};
    ShopMessage message{};
};

// Shuts out the other kind instead of asking for its own, so a thing that is neither item nor hero
// would pass in both modes.
bool is_on_offer(const BuyScreen& screen, int thing) {
    const ThingType other_type = screen.mode == BuyMode::buy ? ThingType::hero : ThingType::item;
    return !is_sold_out(screen.stock[thing]) && screen.stuff[thing].type != other_type &&
           check_tag_condition(screen.stuff[thing].buy_condition, true);
}

// Things that cannot be afforded stay in the list, so that choosing one brings a refusal. Going up
// through the thing numbers keeps the rows sorted, which the binary search in `row_of` relies on.
void check_shop_availability(BuyScreen& screen) {
    screen.rows.clear();
    for (int thing = 0; thing < screen.thing_count; ++thing) {
        if (!is_on_offer(screen, thing)) continue;
        screen.rows.push_back({thing, can_buy(screen.stuff[thing])});
    }
}

// The row that shows the thing, or else the next one.
int row_of(const BuyScreen& screen, int thing) {
    // With things 2, 5 and 9 in the rows, 5 gives row 1, 6 gives row 2, and 10 gives 3, which is
    // one past the last row.
    const auto row = std::ranges::lower_bound(screen.rows, thing, {}, &Row::thing);
    return static_cast<int>(row - screen.rows.begin());
}

int last_row(const BuyScreen& screen) {
    return static_cast<int>(screen.rows.size()) - 1;
}

void refresh_shop_info(BuyScreen& screen) {
    const GlobalText opening =
        screen.mode == BuyMode::buy ? texts::buy_trade_for : texts::joins_for;
    screen.info =
        describe_offer(screen.stuff[screen.cursor], read_global_string(opening), screen.names);
}

// Input

void move_to_row(BuyScreen& screen, int row) {
    // There must be at least one row here. Steps beyond either end stay on the end row.
    screen.cursor = screen.rows[clamp(row, 0, last_row(screen))].thing;
    // Thing numbers rise with the rows, so the smaller number is the higher line. Upwards the view
    // thus follows at once.
    screen.top = smaller(screen.top, screen.cursor);
    refresh_shop_info(screen);
}

// Downwards the view lags behind the cursor, and catches up by one row in each frame.
void follow_cursor(BuyScreen& screen) {
    const int top_row = row_of(screen, screen.top);
    // With the view at row 0, a cursor on row 15 is the first to be out of sight, and the top
    // moves to row 1.
    if (row_of(screen, screen.cursor) >= top_row + shown_rows) {
        screen.top = screen.rows[top_row + 1].thing;
    }
}

void try_to_buy(BuyScreen& screen) {
    const ShopStuff& thing = screen.stuff[screen.cursor];
    // The cursor is always on a thing that has a row, so the search finds that very thing and not
    // the next one.
    if (!screen.rows[row_of(screen, screen.cursor)].affordable) {
        const GlobalText refusal =
            screen.mode == BuyMode::buy ? texts::cannot_afford : texts::cannot_hire;
        screen.message = refusal_message(read_global_string(refusal) + " " + thing.name);
        return;
    }
    buy_thing(thing, screen.stock[screen.cursor]);
    if (thing.type == ThingType::item) {
        screen.message = deal_message(read_global_string(texts::purchased) + " " + thing.name);
    } else if (thing.type == ThingType::hero) {
        screen.message = deal_message(thing.name + " " + read_global_string(texts::joined));
    }
}

ScreenStep update(BuyScreen& screen) {
    age_message(screen.message);
    // Comes before the keys are read, so a step below the last shown line scrolls the list in the
    // next update.
    follow_cursor(screen);
    on_up_or_down([&](int step) { move_to_row(screen, row_of(screen, screen.cursor) + step); });
    if (control_pressed(Control::cancel)) return ScreenStep::leave;
    if (!control_pressed(Control::use)) return ScreenStep::stay;

    try_to_buy(screen);
    // Done before the cursor is placed again. With things 2, 5 and 9 and the cursor on 5, the
    // search below is for 6: it ends on 5 if that is still there, and on 2 if not. If the first
    // thing goes, the row comes out as -1 and is clamped to the new first row.
    check_shop_availability(screen);
    // Must come before `move_to_row`, which has nothing to index in an empty list.
    if (screen.rows.empty()) return ScreenStep::leave;

    // The same thing, or the one above it if it has gone.
    move_to_row(screen, row_of(screen, screen.cursor + 1) - 1);
    return ScreenStep::stay;
}

// Drawing

void draw_money(const BuyScreen& screen) {
    const std::string money = money_text(gold, screen.names);
    centerbox(240, 20, text_width(money) + 8, 12, panel_box_style);
    print_caption(money, 240, 15);
}

// Each printed line moves the next one down by 10, so empty texts leave no gap.
void draw_panel(const BuyScreen& screen) {
    int y = 30;
    const auto print_line = [&](const std::string& text, UiColor color) {
        print_text_centered(text, 240, y, ui_colors[color]);
        y += 10;
    };
    const auto& [first, second] = screen.info.description;
    print_line(screen.stuff[screen.cursor].name, UiColor::menu_item);
    if (!first.empty()) print_line(first, UiColor::disabled);
    if (!second.empty()) print_line(second, UiColor::disabled);
    if (!screen.info.summary.empty()) print_line(screen.info.summary, UiColor::menu_item);
    if (const auto left = counted_stock(screen.stock[screen.cursor])) {
        print_line(int_str(*left) + " " + screen.in_stock_words + " ", UiColor::menu_item);
    }
}

void draw_hero(const OfferInfo& info, Beat beat) {
    // The hero walks for a while and then strikes. Each pose lasts two frames.
    constexpr std::array<int, Beat::period / 2> poses{1, 0, 1, 0, 1, 0, 1, 0,
                                                      1, 0, 1, 2, 2, 3, 3, 0};
    // The remainder is taken first and then halved, so the index stays within the table. Frame 0
    // gives pose entry 0, and frames 1 and 2 give entry 1.
    const int pose = poses[(beat.frame + 1) % Beat::period / 2];
    centerbox(240, 130, 36, 44, panel_box_style);
    draw_sprite(sprite_frame(info.hero_picture, pose), &info.hero_palette, 224, 110);
}

int row_color(const BuyScreen& screen, Row row, Blink blink) {
    const bool has_cursor = row.thing == screen.cursor;
    if (has_cursor && !row.affordable) return blinking_color(UiColor::menu_item, blink);
    return entry_color(has_cursor, blink, row.affordable);
}

void draw_list(const BuyScreen& screen, Blink blink) {
    // If the top thing has gone, the list starts at the next one that is still on offer.
    const int top_row = row_of(screen, screen.top);
    for (int i = 0; i < shown_rows && top_row + i <= last_row(screen); ++i) {
        const Row row = screen.rows[top_row + i];
        print_text_outlined(screen.stuff[row.thing].name, 10, 15 + 10 * i,
                            row_color(screen, row, blink));
    }
}

void draw_price(const TwoLines& price) {
    const bool has_two = !price.second.empty();
    const int width = larger(text_width(price.first), text_width(price.second));
    centerbox(160, 186, width + 8, has_two ? 22 : 12, main_box_style);
    print_caption(price.first, 160, has_two ? 177 : 182);
    print_caption(price.second, 160, 187);
}

void draw(const BuyScreen& screen, Beat beat) {
    centerbox(80, 94, 150, 168, main_box_style);
    centerbox(240, 94, 150, 168, main_box_style);
    draw_money(screen);
    draw_panel(screen);
    if (screen.info.hero_picture) draw_hero(screen.info, beat);
    draw_list(screen, beat.blink);
    if (!screen.info.price.first.empty()) draw_price(screen.info.price);
    draw_message(screen.message, beat.blink);
}

}  // namespace

void shop_buy_menu(int shop, BuyMode mode, const ShopData& record) {
    const ShopStuffList stuff = load_shop_stuff(shop);
    BuyScreen screen{mode, record.thing_count, stuff, init_shop_stock(shop, record, stuff)};
    check_shop_availability(screen);
    if (screen.rows.empty()) return;

    // Puts the cursor on a thing that is on offer, as thing 0 may not be, and fills `info` for the
    // first drawing.
    move_to_row(screen, 0);
    poll_keys();
    run_menu_screen([&] { return update(screen); }, [&](Beat beat) { draw(screen, beat); });
    reload_party_sprites();
}

}  // namespace keldrave
