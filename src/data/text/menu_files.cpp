// The file side of menus.h.

#include <array>
#include <cstdint>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/game_paths.h"
#include "data/encoding/record_fields.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "data/text/menus.h"

namespace keldrave {
namespace {

constexpr int max_name_length = 20;
constexpr int max_caption_length = 38;

// The `member` of an item record that belongs to no menu.
constexpr int free_record = 0;

// A file with the distance between its records. Reads and writes run on from where at() has put
// the file, so a record is handled from front to back after one call.
struct MenuFile {
    BinaryFile file;
    int record_size = 0;

    BinaryFile& at(int record) {
        // The product is formed in 64 bits, so a large record number cannot overflow an int.
        file.seek(std::int64_t{record} * record_size);
        return file;
    }
};

MenuFile open_menu_file(const Path& path, BinSize id, OpenMode mode) {
    const int stored = get_binsize(id);
    // The stored size goes first, because seeking with any other would miss the records of a file
    // that was written with it. The current size is for when none is stored.
    return {BinaryFile(path, mode), stored > 0 ? stored : get_current_binsize(id)};
}

// The words that follow a menu's name, and those that follow an item's caption.
using MenuWords = std::array<int, 12>;
using MenuItemWords = std::array<int, 11>;

// Both ways pass through here. The flags travel as one packed word, and unpacking them after a
// write merely puts the same bits back.
void move_menu(RecordFields fields, MenuDef& menu) {
    int flags = pack_menu_flags(menu);
    MenuLayout& layout = menu.layout;
    fields.move(menu.box_style, menu.text_color, menu.max_rows, flags, layout.x_offset,
                layout.y_offset, layout.x_anchor, layout.y_anchor, layout.text_align,
                layout.min_chars, layout.max_chars, layout.border);
    unpack_menu_flags(menu, flags);
}

// Eight words come before the extra ones, which take up what is left. The order is the file
// format.
void move_item(RecordFields fields, MenuDefItem& item) {
    int flags = pack_menu_item_flags(item);
    fields.move(item.sort_order, item.type, item.subtype, item.tag1, item.tag2, item.set_tag,
                item.toggle_tag, flags, item.extra);
    unpack_menu_item_flags(item, flags);
}

// The owner is the first word of a record, kept as the menu's number + 1 so that 0 can mean free.
// Menu 4 owns the records that start with 5.
int member_of(MenuFile& items, int record) {
    return read_word(items.at(record));
}

void LoadMenuItem(MenuFile& items, MenuDefItem& item, int record) {
    BinaryFile& file = items.at(record);
    item.member = read_word(file);
    item.present = item.member >= 0;
    item.caption = read_byte_string(file, max_caption_length);
    MenuItemWords words{};
    read_words(file, words);
    move_item({words, RecordFields::Way::read}, item);
}

// Takes the item by value, since move_item unpacks the flags into it.
void SaveMenuItem(MenuFile& items, MenuDefItem item, int record) {
    BinaryFile& file = items.at(record);
    write_word(file, item.member);
    write_byte_string(file, max_caption_length, item.caption);
    MenuItemWords words{};
    move_item({words, RecordFields::Way::write}, item);
    write_words(file, words);
}

// Trusts the file's size over the count in `gen`. A size of 10.6 records rounds to 11 and makes 10
// the last; an empty file gives -1, so that loops over the records do nothing.
void correct_item_count(MenuFile& items) {
    const int last =
        round_half_even(static_cast<double>(items.file.size()) / items.record_size) - 1;
    if (last == gen[Gen::last_menu_item]) return;
    debug_log("menuitem.bin record count sanity check failed {}->{}", gen[Gen::last_menu_item],
              last);
    gen[Gen::last_menu_item] = last;
}

// Gathers the menu's items from all over the file, in file order, until the slots are full. Their
// order on screen comes only from the sort at the end.
void LoadMenuItems(MenuItems& slots, int menu) {
    for (MenuDefItem& item : slots) clear_menu_item(item);
    MenuFile items = open_menu_file(menu_set().items, BinSize::menu_item, OpenMode::read);
    correct_item_count(items);
    int slot = 0;
    for (int record = 0; record <= gen[Gen::last_menu_item] && slot < menu_slot_count; ++record) {
        if (member_of(items, record) - 1 == menu) LoadMenuItem(items, slots[slot++], record);
    }
    sort_menu_slots(slots);
}

// Saves in three passes: blank the menu's old records, refill free ones, then append. A menu that
// had three items and now has four, with no other free records, reuses three and adds one.
void SaveMenuItems(const Path& path, MenuItems& slots, int menu) {
    const int member = menu + 1;
    for (int slot = 0; slot < menu_slot_count; ++slot) {
        if (!slots[slot].present) continue;
        slots[slot].member = member;
        // Numbering by slot makes the sort on loading restore the present order. The caller's
        // items are changed as well.
        slots[slot].sort_order = slot;
    }

    MenuFile items = open_menu_file(path, BinSize::menu_item, OpenMode::update);
    // A reference, so each appended record also raises the game's count.
    int& last = gen[Gen::last_menu_item];
    last = clamp(last, -1, INT16_MAX);
    // Without this pass, items that were removed or moved would still be found on the next load.
    for (int record = 0; record <= last; ++record) {
        if (member_of(items, record) == member) SaveMenuItem(items, {}, record);
    }

    // Empty slots use up free records too, but never make new ones.
    int slot = 0;
    for (int record = 0; record <= last && slot < menu_slot_count; ++record) {
        if (member_of(items, record) == free_record) SaveMenuItem(items, slots[slot++], record);
    }
    for (; slot < menu_slot_count; ++slot) {
        // The count goes up before the write, so the item lands just behind the old last record.
        if (slots[slot].present) SaveMenuItem(items, slots[slot], ++last);
    }
}

}  // namespace

MenuSet menu_set() {
    return {work_file("menus.bin"), work_file("menuitem.bin")};
}

void LoadMenuData(MenuDef& menu, int record, bool skip_items) {
    if (!in_range(record, 0, gen[Gen::last_menu])) {
        // This clears the items too, even when skip_items is set. For a valid record, skip_items
        // leaves whatever items the menu already held.
        clear_menu_data(menu);
        return;
    }
    MenuFile menus = open_menu_file(menu_set().menus, BinSize::menu, OpenMode::read);
    BinaryFile& file = menus.at(record);
    menu.record = record;
    menu.name = read_byte_string(file, max_name_length);
    MenuWords words{};
    read_words(file, words);
    move_menu({words, RecordFields::Way::read}, menu);
    if (!skip_items) LoadMenuItems(menu.items, record);
}

// The record number decides the owner of the items, not `menu.record`, so a menu can be saved
// under another number.
void SaveMenuData(MenuDef& menu, int record, const MenuSet& files) {
    MenuFile menus = open_menu_file(files.menus, BinSize::menu, OpenMode::update);
    BinaryFile& file = menus.at(record);
    write_byte_string(file, max_name_length, menu.name);
    MenuWords words{};
    move_menu({words, RecordFields::Way::write}, menu);
    write_words(file, words);
    SaveMenuItems(files.items, menu.items, record);
}

}  // namespace keldrave
