/*
 * Checks the numbered access to the fields of menus and their items, and the appending of items.
 * Numbers are written by offset, read back by offset and then compared with the named fields,
 * since a round trip alone would also pass if two offsets were swapped. Failures show in the
 * return value and in the log.
 */
#include "party/menus/menu_editing.h"

#include <gmock/gmock.h>

#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

TEST(MenuEditing, EachMenuOffsetReachesItsField) {
    MenuDef menu;
    // A different value for each offset shows up any two that share a field. Nothing is clamped:
    // even the anchors keep 68 and 69, which are cast back to int below.
    for (int offset = 12; offset <= 23; ++offset) write_menu_int(menu, offset, offset + 50);
    for (int offset = 12; offset <= 23; ++offset)
        EXPECT_EQ(read_menu_int(menu, offset), offset + 50);

    const MenuLayout& layout = menu.layout;
    EXPECT_THAT((std::array{menu.box_style, menu.text_color, menu.max_rows, layout.x_offset,
                            layout.y_offset, static_cast<int>(layout.x_anchor),
                            static_cast<int>(layout.y_anchor), static_cast<int>(layout.text_align),
                            layout.min_chars, layout.max_chars, layout.border}),
                ElementsAre(62, 63, 64, 66, 67, 68, 69, 70, 71, 72, 73));
    // Offset 15 packs the flags into one number; 65 is 64 + 1, so two bits are set.
    EXPECT_TRUE(menu.flags.translucent && menu.flags.ignore_input);  // 65
}

TEST(MenuEditing, EachItemOffsetReachesItsField) {
    MenuDefItem item;
    // The values run from -4 to 5, so negative numbers must survive as well. Offset 28 gets 2, a
    // single flag bit, which is why one flag is on and the other off.
    for (int offset = 22; offset <= 31; ++offset) write_menu_item_int(item, offset, offset - 26);
    for (int offset = 22; offset <= 31; ++offset) {
        EXPECT_EQ(read_menu_item_int(item, offset), offset - 26);
    }

    EXPECT_THAT((std::array{static_cast<int>(item.type), item.subtype, item.tag1, item.tag2,
                            item.set_tag, item.toggle_tag}),
                ElementsAre(-4, -3, -2, -1, 0, 1));
    EXPECT_TRUE(item.close_when_selected && !item.hide_when_disabled);
    EXPECT_THAT(item.extra, ElementsAre(3, 4, 5));
}

TEST(MenuEditing, OtherOffsetsAreLogged) {
    MenuDef menu;
    // These are the nearest offsets outside 12..23 and 22..31. A bad read gives 0, and each bad
    // access logs one line.
    EXPECT_EQ(read_menu_int(menu, 11), 0);
    write_menu_int(menu, 24, 1);
    EXPECT_EQ(read_menu_item_int(menu.items[0], 21), 0);
    write_menu_item_int(menu.items[0], 32, 1);
    EXPECT_THAT(log_lines(), ElementsAre("read_menu_int: 11 is an invalid integer offset",
                                         "write_menu_int: 24 is an invalid integer offset",
                                         "read_menu_item_int: 21 is an invalid integer offset",
                                         "write_menu_item_int: 32 is an invalid integer offset"));
}

TEST(MenuEditing, ItemsGoIntoTheFirstFreeSlotUntilThereIsNone) {
    MenuDef menu{.name = "Full"};
    for (MenuDefItem& item : menu.items) item.present = true;
    // The gap lies between taken slots, so appending has to search for it. The result is the index
    // of the slot, or nullopt when all are taken.
    menu.items[4].present = false;

    EXPECT_EQ(append_menu_item(menu, "One", MenuItemType::text_box, 9), 4);
    EXPECT_EQ(menu.items[4].subtype, 9);
    EXPECT_EQ(append_menu_item(menu, "Two", MenuItemType::caption, 0), std::nullopt);
    EXPECT_THAT(log_lines(), ElementsAre("No room to append \"Two\" to menu Full"));
}

}  // namespace
}  // namespace keldrave::test
