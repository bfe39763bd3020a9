/*
 * Loads an item record and decodes it into ItemData. loaditemdata checks the number against the
 * game's last item, reads the words and hands them to decode_item, which places each field by its
 * word offset. A number out of range skips the read, and the zeroed words are decoded all the
 * same, giving an item with default values.
 */
#include "data/party/items.h"

#include <span>

#include "core/base/bits.h"
#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_fields.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

using ItemWords = std::array<int, item_record_words>;

ItemData decode_item(ItemWords words) {
    constexpr int max_description_length = 35;
    RecordFields fields(words, RecordFields::Way::read);
    ItemData item;
    fields.word_string(0, item.name, max_item_name_length);
    fields.word_string(9, item.description, max_description_length);
    fields.at(46).move(item.value, item.battle_attack, item.weapon_attack, item.equip_slot);
    fields.at(50).move(item.teaches_spell, item.field_use);
    fields.at(52).move(item.weapon_picture, item.weapon_palette);
    fields.at(54).move(item.stat_bonus);
    fields.at(66).move(item.wearers);
    // Only the first hero_bit_words words of the bits are in the record, before the use type at
    // word 73.
    fields.at(70).move(std::span(item.bits.words).first(hero_bit_words));
    fields.at(73).move(item.use_type);
    fields.at(74).move(item.tags.have, item.tags.in_inventory);
    fields.at(76).move(item.tags.equipped, item.tags.equipped_by_active_hero);
    fields.at(78).move(item.handle_points);
    return item;
}

}  // namespace

Path item_file() {
    return game_lump(".itm");
}

bool ItemData::can_be_equipped_by(int hero) const {
    // Four words of 16 bits cover heroes 0 to 63; any other number answers false before readbit is
    // reached.
    return in_range(hero, 0, std::ssize(wearers) * bits_per_word - 1) && readbit(wearers, 0, hero);
}

ItemData loaditemdata(int item) {
    ItemWords words{};
    if (!in_range(item, 0, gen[Gen::last_item])) {
        debug_log("loaditemdata:{} out of range", item);
    } else if (!loadrecord_by_name(words, item_file(), item_record_words, item)) {
        debug_log("loaditemdata:{} loadrecord failed", item);
    }
    return decode_item(words);
}

}  // namespace keldrave
