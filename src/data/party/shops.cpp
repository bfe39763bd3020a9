/*
 * Reads a shop's own record and the things it trades, turning stored numbers into the ones that
 * ShopData and ShopStuff use. The thing records of one shop lie together, 50 to a shop. load_shop
 * tells how many of them count, while load_shop_stuff reads all 50 places regardless.
 */
#include "data/party/shops.h"

#include <cstdint>

#include "core/base/enum_array.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/fields.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_fields.h"
#include "data/encoding/record_sizes.h"

namespace keldrave {
namespace {

constexpr int shop_record_words = 20;
constexpr int max_shop_name_length = 15;

// The words of a thing that mean something. Old games store fewer and newer ones more.
using ThingWords = std::array<int, 37>;

// The record stores the item + 1 and the count - 1: words 5 and 2 mean three of item 4, and two
// zeros mean no item.
TradeItem trade_item(int item_word, int count_word) {
    return {.item = item_word - 1, .count = count_word + 1};
}

ShopStuff decode_thing(ThingWords words) {
    constexpr int max_name_length = 16;
    RecordFields fields(words, RecordFields::Way::read);
    ShopStuff thing;
    fields.word_string(0, thing.name, max_name_length);
    fields.at(17).move(thing.type, thing.id, thing.initial_stock);
    fields.at(20).move(thing.buy_condition, thing.sell_condition);
    fields.at(22).move(thing.tag_when_bought, thing.tag_when_sold, thing.price);
    fields.at(26).move(thing.hire_level);
    // Starts again at word 26, which was just read as the hire level; the sale price is word 27.
    fields.at(26).move(thing.sell_type, thing.sale_price);
    thing.given_when_sold = trade_item(words[28], words[29]);
    // The first trade-in has its item and count apart, in words 25 and 30.
    thing.trade_ins = {trade_item(words[25], words[30]), trade_item(words[31], words[32]),
                       trade_item(words[33], words[34]), trade_item(words[35], words[36])};
    return thing;
}

}  // namespace

Path shop_stuff_file() {
    return game_lump(".stf");
}

bool ShopData::offers(ShopService service) const {
    // A value of 5 has bits 0 and 2 set, so that shop offers buy and hire.
    return (services >> to_int(service) & 1) != 0;
}

ShopData load_shop(int shop) {
    std::array<int, shop_record_words> words{};
    read_record(game_lump(".sho"), shop, words);
    RecordFields fields(words, RecordFields::Way::read);
    ShopData data;
    int last_thing = 0;
    fields.word_string(0, data.name, max_shop_name_length);
    fields.at(16).move(last_thing, data.services, data.inn_price, data.inn_script);
    // The record holds the last index, not a count: 4 means five things, -1 none, and 80 is cut to
    // 50.
    data.thing_count = clamp(last_thing + 1, 0, things_per_shop);
    return data;
}

ShopStuffList load_shop_stuff(int shop) {
    const int stored_words = stored_record_words(BinSize::shop_stuff);
    BinaryFile file(shop_stuff_file());
    ShopStuffList things;
    for (int thing = 0; thing < things_per_shop; ++thing) {
        file.seek((std::int64_t{shop} * things_per_shop + thing) * stored_words * bytes_per_word);
        ThingWords words{};
        // Stops at the stored length or at 37 words, whichever is smaller. Words that a shorter
        // record lacks stay 0.
        for (int i = 0; i < stored_words && is_index(i, words); ++i) words[i] = read_word(file);
        things[thing] = decode_thing(words);
    }
    return things;
}

}  // namespace keldrave
