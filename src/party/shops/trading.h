// What buying and selling have in common.
#pragma once

#include <string>
#include <string_view>

#include "core/video/blink.h"
#include "data/party/shops.h"

namespace keldrave {

// Turns tag n on, or tag -n off. Unlike the other records, a shop can name tag 1.
void set_trade_tag(int setting);

// Adds "and a Potion" or "and 3 Potion" to a price. With no price before it, `opening` takes the
// place of the "and".
void append_trade_item(std::string& price, TradeItem trade, std::string_view opening);

// A line that shows for a moment at the foot of the screen.
struct ShopMessage {
    std::string text;
    int box_style = 0;
    int frames_left = 0;
};

ShopMessage deal_message(std::string text);
ShopMessage refusal_message(std::string text);

// Once in each frame, before its input.
void age_message(ShopMessage& message);
void draw_message(const ShopMessage& message, Blink blink);

}  // namespace keldrave
