/*
 * Checks how menus and their items pass between fixed-size records and MenuDef, and how the slots
 * are put in order. The helpers build item records as raw bytes, put them in the work folder and
 * set the last record numbers in gen, and the tests then load, sort or save. A test that needs a
 * wrong count changes gen after open_with_items, which would otherwise overwrite it.
 */
#include "data/text/menus.h"

#include <gmock/gmock.h>

#include "core/files/game_paths.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "support/files.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

// A record takes 64 bytes: three words, 36 bytes that complete the caption field, the sort order
// in word 21 and 20 bytes more. The first word is the menu's number plus one, and 0 marks a free
// record.
std::string item_record(int member, char letter = '-', int sort_order = 0) {
    return words({member, 1, letter}) + zeros(36) + words({sort_order}) + zeros(20);
}

void open_with_items(const std::string& records) {
    open_game();
    put_file(work_file("menuitem.bin"), records);
    gen[Gen::last_menu] = 1;
    gen[Gen::last_menu_item] = static_cast<int>(records.size()) / 64 - 1;
}

std::string captions(const MenuDef& menu) {
    std::string all;
    for (const MenuDefItem& item : menu.items) all += item.caption;
    return all;
}

MenuDef loaded(int record) {
    MenuDef menu;
    LoadMenuData(menu, record);
    return menu;
}

TEST(MenuRecords, AStoredSizeOfZeroMeansTheCurrentOne) {
    // The second item starts with 2 and so belongs to menu 1; menu 0 owns the first.
    open_with_items(item_record(1) + words({2, 2}) + "Go" + zeros(36) +
                    words({0, 3, 12, 4, -5, 6, 7, 2, 8, 9, 10}));
    put_file(work_file("menus.bin"), zeros(48) + words({3}) + "Bag" + zeros(17) +
                                         words({1, 2, 3, 0x85, 4, 5, -1, 1, -1, 6, 7, 8}));
    set_binsize(BinSize::menu, 0);
    set_binsize(BinSize::menu_item, 0);

    const MenuDef menu = loaded(1);
    EXPECT_EQ(menu.name + captions(menu), "BagGo");
    EXPECT_TRUE(menu.flags.translucent && menu.flags.allow_gameplay && menu.flags.forbid_main_menu);
    EXPECT_EQ(menu.layout.y_anchor, MenuAlign::end);
    EXPECT_EQ(menu.layout.border, 8);
    const MenuDefItem& item = menu.items[0];
    EXPECT_EQ(item.type, MenuItemType::text_box);
    EXPECT_TRUE(item.close_when_selected && !item.hide_when_disabled);
    EXPECT_THAT(item.extra, ElementsAre(8, 9, 10));
    EXPECT_EQ(loaded(2).record, -1);
}

TEST(MenuRecords, AWrongItemCountIsCorrectedAndOnly21ItemsLoad) {
    std::string records;
    for (char letter = 'a'; letter <= 'y'; ++letter) records += item_record(1, letter);
    open_with_items(records);
    gen[Gen::last_menu_item] = 12;
    // With equal sort orders the items keep their order in the file, and u is the 21st letter. The
    // count becomes 25 records - 1 = 24.
    EXPECT_EQ(captions(loaded(0)), "abcdefghijklmnopqrstu");
    EXPECT_EQ(gen[Gen::last_menu_item], 24);
    EXPECT_THAT(log_lines(), ElementsAre("menuitem.bin record count sanity check failed 12->24"));
}

TEST(MenuRecords, SortingSwapsShownItemsForward) {
    open_with_items(item_record(1, 'a', 32767) + item_record(1, 'b', 5) + item_record(1, 'c', 2) +
                    item_record(1, 'd', 2) + item_record(1, 'e', 9));
    MenuDef menu = loaded(0);
    EXPECT_EQ(captions(menu), "cdbea");
    menu.items[0].disabled = menu.items[0].hide_when_disabled = true;
    sort_menu_slots(menu.items);
    // The hidden c moves behind e, whose order is 9, but stays ahead of a: an order of 32767 is
    // not lower than a hidden item's place.
    EXPECT_EQ(captions(menu), "dbeca");
}

TEST(MenuRecords, SavingReusesFreeRecordsBeforeItAddsAny) {
    open_with_items(item_record(1, 'x') + item_record(0) + item_record(1, 'y') + item_record(2));
    MenuDef menu;
    for (int slot = 0; slot < 3; ++slot) {
        menu.items[slot].present = true;
        menu.items[slot].caption = std::string(1, "abc"[slot]);
    }
    SaveMenuData(menu, 1);
    // The menu's old record 3 is freed first, so a and b take records 1 and 3, and c is appended
    // as record 4. The sort orders 0, 1, 2 come from the slots.
    EXPECT_EQ(file_bytes(work_file("menuitem.bin")),
              item_record(1, 'x') + item_record(2, 'a', 0) + item_record(1, 'y') +
                  item_record(2, 'b', 1) + item_record(2, 'c', 2));
    EXPECT_EQ(gen[Gen::last_menu_item], 4);
}

}  // namespace
}  // namespace keldrave::test
