/*
 * Carries out the shared parts of a trade: switching its tag, wording its price and showing a line
 * about the result. A price grows by repeated calls on one string, and an empty string marks the
 * first item.
 */
#include "party/shops/trading.h"

#include <cstdlib>
#include <utility>

#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/tags.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"

namespace keldrave {
namespace {

constexpr int message_frames = 10;

}  // namespace

void set_trade_tag(int setting) {
    // Setting 5 turns tag 5 on, -5 turns it off, and 0 changes nothing.
    if (setting != 0) set_tag(std::abs(setting), setting > 0);
}

void append_trade_item(std::string& price, TradeItem trade, std::string_view opening) {
    const bool is_single = trade.count == 1;
    if (price.empty()) {
        price = opening;
    } else {
        price += " " + read_global_string(is_single ? texts::and_a : texts::and_several);
    }
    // A count of 1 is not written, so the article has to come from the words before it: from
    // `and_a`, or from the caller's `opening`.
    if (!is_single) price += " " + std::to_string(trade.count);
    price += " " + read_item_name(trade.item);
}

ShopMessage deal_message(std::string text) {
    return {.text = std::move(text), .box_style = panel_box_style, .frames_left = message_frames};
}

ShopMessage refusal_message(std::string text) {
    return {.text = std::move(text), .box_style = alert_box_style, .frames_left = message_frames};
}

void age_message(ShopMessage& message) {
    // Stops at 0, the one value that draw_message takes as expired.
    if (message.frames_left > 0) --message.frames_left;
}

void draw_message(const ShopMessage& message, Blink blink) {
    if (message.frames_left == 0) return;
    centerbox(160, 178, text_width(message.text) + 8, 12, message.box_style);
    print_text_centered(message.text, 160, 173, blinking_color(UiColor::selected, blink));
}

}  // namespace keldrave
