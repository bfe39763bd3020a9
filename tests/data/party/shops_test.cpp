/*
 * Checks shop records and the things they sell, whose record size varies between games. The size
 * comes from binsize.bin, and words beyond a shorter record must count as zero.
 */
#include "data/party/shops.h"

#include <gmock/gmock.h>

#include "data/lump_words.h"

namespace keldrave::test {
namespace {

using testing::FieldsAre;

TEST(Shops, RecordIsDecodedAndItsThingCountStaysWithinTheList) {
    open_empty_game();
    // Records are 20 words with the last thing's index in word 16, so the count is one more: 2
    // gives 3. Shop 0's -7 becomes 0 things and shop 2's 500 becomes 50.
    LumpWords shops = LumpWords::zeros(60).put(16, {-7}).put(56, {500});
    shops.put(20, {3}).put_characters(21, "Inn").put(36, {2, 0x88, 15, 16385});
    put_file("game/g.sho", shops.bytes);

    const ShopData shop = load_shop(1);
    EXPECT_THAT(shop, FieldsAre("Inn", 3, 0x88, 15, 16385));
    EXPECT_TRUE(shop.offers(ShopService::inn));
    EXPECT_TRUE(shop.offers(ShopService::team));
    EXPECT_FALSE(shop.offers(ShopService::buy));
    EXPECT_EQ(load_shop(0).thing_count, 0);
    EXPECT_EQ(load_shop(2).thing_count, 50);
}

TEST(Shops, ThingsAreReadAtTheirStoredSize) {
    open_empty_game();
    for (const int size : {32, 42, 50}) {
        SCOPED_TRACE(size);
        // The words of shop 1's thing 2 hold their own numbers, and so do the next thing's first.
        LumpWords stuff = LumpWords::zeros(100 * size).put_counting(52 * size, size + 10, 0);
        put_file("game/g.stf", stuff.put(52 * size, {2, 'A', 'x'}).bytes);
        put_file("game/binsize.bin", words({122, 2 * size}));

        const ShopStuff thing = load_shop_stuff(1)[2];
        EXPECT_THAT(thing, FieldsAre("Ax", ThingType{17}, 18, 19, 20, 21, 22, 23, 24, testing::_,
                                     26, SellType{26}, 27, FieldsAre(27, 30)));
        EXPECT_THAT(thing.trade_ins[0], FieldsAre(24, 31));
        // Items are stored one too high and amounts one too low: words 31 and 32 give 30 and 33. A
        // record of 32 words has no word 32, so its amount is 0 + 1, and 33 would mean that the
        // next thing was read.
        EXPECT_THAT(thing.trade_ins[1], FieldsAre(30, size == 32 ? 1 : 33));
        EXPECT_THAT(thing.trade_ins[3], FieldsAre(size == 32 ? -1 : 34, size == 32 ? 1 : 37));
    }
    EXPECT_EQ(load_shop_stuff(-1)[49].price, 0);
}

}  // namespace
}  // namespace keldrave::test
