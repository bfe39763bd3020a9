// Text boxes, menus, tag names and the words of the interface.

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

// The player has no wording of its own for the texts up to this one.
constexpr int last_required_text = 32;

// A text of more than 10 characters runs on over the numbers after it.
std::map<int, std::string> usual_texts() {
    // clang-format off
    return {
        {0, "HP"}, {1, "MP"}, {2, "Attack"}, {3, "Aim"}, {4, "Hits"}, {5, "Defence"}, {6, "Dodge"},
        {7, "Counter"}, {8, "Speed"}, {17, "Fire"}, {18, "Ice"}, {19, "Thunder"}, {20, "Earth"},
        {21, "Wind"}, {22, "Water"}, {23, "Light"}, {24, "Dark"}, {25, "Head"}, {26, "Body"},
        {27, "Hands"}, {28, "Feet"}, {29, "Magic"}, {30, "Will"}, {31, "Focus"}, {32, "Gold"},
        {33, "Experience"}, {34, "Item"}, {35, "DONE"}, {36, "AUTOSORT"}, {37, "TRASH"},
        {38, "Weapon"}, {39, "-REMOVE-"}, {40, "-EXIT-"}, {41, "Discard"}, {42, "Cannot"},
        {43, "Level"}, {44, "Yes"}, {45, "No"}, {46, "Exit"}, {47, "for next"}, {48, "-REMOVE-"},
        {49, "Pay"}, {50, "Cancel"}, {51, "(CANCEL)"}, {52, "New Game"}, {53, "Exit"},
        {54, "PAUSE"}, {55, "Quit Playing?"}, {57, "Yes"}, {58, "No"}, {59, "CANCEL"},
        {60, "Items"}, {61, "Spells"}, {62, "Status"}, {63, "Equip"}, {64, "Order"}, {65, "Team"},
        {66, "Save"}, {67, "Quit"}, {68, "Map"}, {69, "Volume"}, {70, "Buy"}, {71, "Sell"},
        {72, "Inn"}, {73, "Hire"}, {74, "Exit"}, {75, "CANNOT SELL"}, {77, "Worth"},
        {79, "Trade for"}, {81, "and a"}, {82, "Worth Nothing"}, {84, "Sold"}, {85, "Trade for"},
        {87, "Joins for"}, {89, "Cannot Afford"}, {91, "Cannot Hire"}, {93, "Purchased"},
        {95, "Joined!"}, {97, "in stock"}, {99, "Equip:"}, {100, "No Room in Party"},
        {102, "Replace Old Data?"}, {104, "Whose Status?"}, {106, "Whose Spells?"},
        {108, "Equip Whom?"}, {110, "Nothing"}, {111, "Has Nothing"}, {114, "Cannot Steal"},
        {117, "Stole"}, {120, "miss"}, {122, "fail"}, {124, "learned"}, {125, "Found"},
        {126, "Gained"}, {127, "Weak to"}, {128, "Strong to"}, {129, "Absorbs"},
        {130, "No Elemental Effects"}, {133, "has no spells"}, {135, "Which Hero?"},
        {137, "Name the Hero"}, {139, "Found a"}, {141, "Found"}, {143, "THE INN COSTS"},
        {145, "You have"}, {147, "CANNOT RUN!"}, {149, "Level up for"}, {151, "levels for"},
        {153, "and"}, {154, "day"}, {155, "days"}, {156, "hour"}, {157, "hours"}, {158, "minute"},
        {159, "minutes"},
    };
    // clang-format on
}

// Lays out slots of 11 bytes, a length byte and 10 characters, up to the highest given number but
// at least up to 32. If only text 5 is given, the lump still has 33 slots, or 363 bytes. If text
// 40 is given, the numbers below it that are not given get their usual wording.
Bytes global_text_lump(const std::map<int, std::string>& given) {
    constexpr std::size_t record_size = 11;
    const int last = std::max(last_id(given), last_required_text);
    std::map<int, std::string> texts = given;
    // `merge` skips numbers that are already there, so the given texts win over the usual ones.
    texts.merge(usual_texts());

    Bytes lump;
    for (const auto& [id, text] : texts) {
        if (id > last) break;
        // "Quit Playing?" at number 55 takes 14 bytes, from 605 to 618, and so reaches into slot
        // 56, which begins at 616. That works as long as 56 has no text of its own; number 57
        // begins at 627.
        require(lump.size() <= record_size * id, "a global text runs over the next one");
        // Fills the gap up to this slot with zero bytes, so a skipped number reads as a text of
        // length 0. The check above makes sure that this never cuts off the text before it.
        lump.resize(record_size * id);
        lump += pack_bytes({static_cast<int>(text.size())}) + text;
    }
    // The last text may itself run past its slot: if it is number 55 from above, the slots end at
    // byte 616 but the text at 619, and the larger size is kept.
    return padded(lump, std::max(lump.size(), record_size * (last + 1)));
}

// An action's condition and value; an action that is not given has the condition 0.
Bytes action(bool given, int condition, int value) {
    return given ? pack_words({condition, value}) : pack_words({0, 0});
}

// Box 5 is stored as 5 and script 12 as -12. Box 0 gives the value 0, the same as no box, so
// whether the action is given is judged by the ids and not by the value.
Bytes box_or_script(int condition, int box, int script) {
    return action(box != none || script != 0, condition, either(box == none ? 0 : box, script));
}

// Gaining id 3 gives 4 and losing it gives -4. Adding one first keeps id 0 apart from nothing,
// since 0 has no sign.
int id_or_opposite(int id, int opposite) {
    return either(plus_one(id), plus_one(opposite));
}

// Returns 21 words in the order of the file, mostly pairs of a condition and a value. The
// opposites are combined first, so a box that asks for both, such as giving and taking an item, is
// refused.
Bytes box_actions(const Box& box) {
    // Shop 2 is stored as 3 and an inn at 50 as -50. A free inn also gives 0, which is why the
    // action below tests the shop and the price themselves.
    const int shop = either(plus_one(box.shop), box.inn_price == none ? 0 : box.inn_price);
    const int item = id_or_opposite(box.gives_item, box.takes_item);
    const int join = id_or_opposite(box.adds_hero, box.removes_hero);
    const int swap = id_or_opposite(box.swaps_in_hero, box.swaps_out_hero);
    const int lock = id_or_opposite(box.unlocks_hero, box.locks_hero);

    Bytes words = box_or_script(box.instead_if, box.instead_box, box.instead_script);
    words += action(box.sets_tag != 0 || box.sets_other_tag != 0, box.tags_if, box.sets_tag);
    // The second tag has no condition of its own. It lies outside the pair, but it counts as a
    // reason to store `tags_if`.
    words += pack_words({box.sets_other_tag});
    words += action(box.battle != none, box.battle_if, box.battle);
    words += action(box.shop != none || box.inn_price != none, box.shop_if, shop);
    // Joining, swapping and locking share this one condition, so it is stored even if only a swap
    // or a lock is given. Their two words come at the very end.
    words += action(join != 0 || swap != 0 || lock != 0, box.heroes_if, join);
    words += box_or_script(box.next_if, box.next_box, box.next_script);
    words += action(box.money != 0, box.money_if, box.money);
    words += action(box.door != none, box.door_if, box.door);
    words += action(item != 0, box.item_if, item);
    return words + pack_words({swap, lock});
}

Bytes box_record(const Box& box) {
    require_room(box.lines.size(), 8, "lines of a text box");
    require_room(box.choices.size(), 2, "choices");
    Record record(400);
    // Lines have no length of their own: each has 38 bytes, and a shorter one is followed by
    // zeros.
    for (int i = 0; i < std::ssize(box.lines); ++i) record.text_at(38 * i, box.lines[i], 38);
    // Starts at an odd byte, which `words` cannot address. The 42 bytes end at 346, before the
    // flags in byte 348.
    record.bytes_at(305, box_actions(box));
    // The first flag is derived: it says whether the box offers choices.
    record.bits(174, 0, {!box.choices.empty(), box.hides_box, box.solid, box.restores_music});
    for (int i = 0; i < std::ssize(box.choices); ++i) {
        // A caption's 15 bytes end right where its tag word begins: 349 + 15 is byte 364, or word
        // 182. The second caption starts at 367 and its tag is word 191.
        record.text_at(349 + 18 * i, box.choices[i].caption, 15);
        record.words(182 + 9 * i, {box.choices[i].sets_tag});
    }
    record.words(193, {box.position, box.shrink, box.text_color, box.style, plus_one(box.backdrop),
                       plus_one(box.song)});
    return record;
}

Bytes menu_record(const Menu& menu) {
    Record record(48);
    // The length word and 20 bytes of name end at byte 22, where word 11 begins.
    record.byte_string(0, menu.name, 20);
    record.words(11, {menu.box_style, menu.text_color, menu.max_rows});
    record.bits(
        14, 0,
        {menu.translucent, menu.hides_scroll_bar, menu.allows_gameplay, menu.suspends_player,
         menu.hides_box, menu.ignores_cancel, menu.ignores_input, menu.forbids_main_menu});
    record.words(15, {menu.offset.x, menu.offset.y, menu.anchor.x, menu.anchor.y, menu.alignment,
                      menu.min_characters, menu.max_characters, menu.border});
    return record;
}

Bytes menu_entry_record(int menu, int place, const MenuEntry& entry) {
    Record record(64);
    record.words(0, {plus_one(menu)});
    record.byte_string(1, entry.caption, 38);
    // An explicit order is stored as it is, even 0, and may tie with the place of another entry,
    // as nothing here compares them.
    record.words(21, {entry.sort_order == none ? place : entry.sort_order, entry.action.type,
                      entry.action.subtype});
    record.words(24, {entry.needs_tag, entry.needs_other_tag, entry.sets_tag, entry.toggles_tag});
    record.bits(28, 0, {entry.hidden_when_disabled, entry.closes_menu});
    record.words(29, {entry.extra[0], entry.extra[1], entry.extra[2]});
    return record;
}

// Entries of all menus lie in one run, by menu id and then by place, with no gap for a menu that
// has none. Only the id inside each record tells which menu it belongs to.
Bytes menu_entry_lump(const std::map<int, Menu>& menus, int record_size) {
    Bytes lump;
    for (const auto& [id, menu] : menus) {
        for (int place = 0; place < std::ssize(menu.entries); ++place)
            lump += padded(menu_entry_record(id, place, menu.entries[place]), record_size);
    }
    return lump;
}

// The length word and 20 characters fill the 42 bytes exactly.
Bytes tag_name_record(const std::string& name) {
    Record record(42);
    record.word_string(0, name, 20);
    return record;
}

}  // namespace

void add_text_lumps(Lumps& lumps, const GameBuilder& game) {
    const RecordSizes& sizes = game.version.record_sizes;
    lumps[".stt"] = global_text_lump(game.global_texts);
    lumps[".tmn"] = records_of(game.tag_names, tag_name_record);
    lumps[".say"] = sized_records_of(game.boxes, sizes.text_box, box_record);
    // A version whose record size is 0 gets no such lump at all, and the two menu lumps are
    // decided separately.
    if (sizes.menu > 0) lumps["menus.bin"] = sized_records_of(game.menus, sizes.menu, menu_record);
    if (sizes.menu_entry > 0) lumps["menuitem.bin"] = menu_entry_lump(game.menus, sizes.menu_entry);
}

}  // namespace keldrave::builder
