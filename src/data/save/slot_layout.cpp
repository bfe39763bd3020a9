/*
 * Turns a SavedGame into the words of a slot and back. One walk through the fields, move_game,
 * serves both ways: its helpers set a position in the shared RecordFields and then either write
 * the game's value there or replace it with the slot's. Reading depends on the order of the steps,
 * since positions need the map's offset and the fallback for heroes needs the party. A change to a
 * place or width here therefore changes saving and loading together.
 */
#include "data/save/slot_layout.h"

#include <span>
#include <string>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/video/tile_map.h"
#include "data/encoding/record_fields.h"
#include "data/map/map_header.h"
#include "data/party/heroes.h"
#include "data/save/inventory_forms.h"

namespace keldrave {
namespace {

constexpr int variables = save_record_words;  // where the second record starts

// Gold's text starts at word 9 and its 25 words end just before `gen` at 34. Each hero has two
// experience texts, 52 words, so the 2132 words from 9127 to the names at 11259 hold 41 heroes.
constexpr int gold_words = 25;
constexpr int experience_words = 26;
constexpr int name_words = 17;

// Stands before each of the two blocks that the oldest saves lack.
constexpr int block_marker = 4444;

// The state record ends after this many of the inventory's pairs.
constexpr int paired_inventory_slots = 100;

// Numbers too large for a word are kept as their decimal text.
void move_decimal(RecordFields& fields, int& value, int words) {
    // When reading, this text is only a placeholder, which padded_text replaces before it is
    // parsed.
    std::string text = int_str(value);
    fields.padded_text(text, words);
    if (fields.reading()) value = parse_int(text);
}

// Tells whether the block behind the marker is there.
bool move_marker(RecordFields& fields) {
    // Starting from the expected value makes the answer true when writing, so a new slot gets both
    // blocks. When reading, the slot's own word decides.
    int marker = block_marker;
    fields.move(marker);
    return marker == block_marker;
}

// A negative map leaves the header blank and so gives no offset.
Point save_offset(int map) {
    MapHeader header{};
    if (map >= 0) load_map_header(header, map);
    return {header[MapWord::save_offset_x], header[MapWord::save_offset_y]};
}

// Positions are kept relative to the map's offset. With an origin of 40, x = 100 is stored as 60;
// if the map's origin has become 80 by the time of loading, the walker comes back at 140, still on
// the same spot of the shifted map.
void move_walker(RecordFields& fields, SavedWalker& walker, Point offset_in_tiles) {
    const Point origin{offset_in_tiles.x * tile_size, offset_in_tiles.y * tile_size};
    int x = wrapping_sub(walker.position.x, origin.x);
    int y = wrapping_sub(walker.position.y, origin.y);
    int direction = to_int(walker.direction);
    fields.move(x, y, direction);
    if (fields.reading()) walker = {{origin.x + x, origin.y + y}, to_direction(direction)};
}

void move_npc_locations(RecordFields& fields, NPCInsts& npcs, Point offset_in_pixels) {
    const std::span<int> words = fields.take(npc_inst_count * saved_words_per_npc);
    if (fields.reading()) {
        DeSerNPCLocations(npcs, words, offset_in_pixels);
    } else {
        SerNPCLocations(npcs, words, offset_in_pixels);
    }
}

// Both conversions run whichever way the fields move, so writing also replaces the state with its
// own round trip. That touches only the copy that encode_save_slot was given.
void move_vehicle_state(RecordFields& fields, VehicleState& state) {
    auto words = encode_vehicle_state(state);
    fields.move(words);
    state = decode_vehicle_state(words);
}

// The map has to be moved before its offset is looked up, or reading would use the offset of the
// default map.
void move_map_state(RecordFields& fields, SavedGame& game) {
    fields.at(1).move(game.map);
    // The format takes the same offset as tiles for the party and as pixels for the NPCs.
    const Point offset = save_offset(game.map);
    move_walker(fields.at(2), game.walkers[0], offset);
    fields.at(5).move(game.battle_countdown);
    fields.at(7).move(game.camera);
    move_npc_locations(fields.at(535), game.npcs, offset);
    fields.at(variables + 5004);
    // The leader lies at word 2 of the state record; the followers run on from here, three words
    // each.
    for (SavedWalker& follower : std::span(game.walkers).subspan(1)) {
        move_walker(fields, follower, offset);
    }
    move_vehicle_state(fields.at(variables + 6038), game.vehicle_state);
}

// 70000 has the halves 1 and 4464. `low` may carry the whole value because only its low 16 bits
// are stored, and join_halves masks it, so a low word read as negative does not spoil the high
// half.
void move_global(RecordFields& fields, int& value, int low_word, int high_word) {
    int low = value;
    int high = high_half(value);
    fields.at(low_word).move(low);
    fields.at(high_word).move(high);
    value = join_halves(low, high);
}

// The first 1025 globals fill two runs 1500 words apart. The rest lie in pairs, low half first:
// global 1025 at 7538 and 7539 of the variables record, global 1026 at 7540 and 7541.
void move_globals(RecordFields& fields, ScriptGlobals& globals) {
    for (int id = 0; id < split_global_count; ++id) {
        move_global(fields, globals[id], first_global_low_word + id, first_global_high_word + id);
    }
    for (int id = split_global_count; id < script_global_count; ++id) {
        const int pair = variables + 7538 + 2 * (id - split_global_count);
        move_global(fields, globals[id], pair, pair + 1);
    }
}

// Moves the stats from `first` up to but not including `end`, for each hero the current values and
// then the maximums. The row is split this way because its tail lies in a later block.
void move_stats(RecordFields& fields, PartyStats& party_stats, int first, int end) {
    for (StatBlock& stats : party_stats) {
        fields.move(std::span(stats.current).subspan(first, end - first),
                    std::span(stats.maximum).subspan(first, end - first));
    }
}

void move_party(RecordFields& fields, SavedGame& game) {
    fields.at(2763).move(game.party);
    move_stats(fields.at(3305), game.party_stats, 0, numbered_stat_count);
    fields.at(4453).move(game.battle_menu);
    fields.at(4699);
    for (SpellLists& lists : game.spell_lists) {
        for (SpellList& list : lists) {
            fields.move(list);
            // One unused word follows each list; without the skip, each later list would be read
            // from the wrong place.
            fields.skip(1);
        }
    }
    fields.at(8799).move(game.level_mp);
    fields.at(9127);
    for (Experience& experience : game.experience) {
        move_decimal(fields, experience.gathered, experience_words);
        move_decimal(fields, experience.needed, experience_words);
    }
    fields.at(11259);
    for (std::string& name : game.hero_names) fields.padded_text(name, name_words);
    fields.at(14595).move(game.equipment);
    fields.at(variables + 5000).move(game.party_lock_bits);
}

// The looks, default weapons and bits of the heroes. A slot without them falls back on the game's
// definitions.
void move_later_party_blocks(RecordFields& fields, SavedGame& game) {
    const bool has_looks = move_marker(fields.at(variables + 6060));
    if (has_looks) move_stats(fields, game.party_stats, numbered_stat_count, stat_row_size);

    const bool has_bits = move_marker(fields.at(variables + 6307));
    if (has_bits) {
        for (CombatBits& bits : game.hero_bits) fields.move(bits.words);
    }

    if (has_looks && has_bits) return;
    // Reached only when reading a slot that lacks a block. The party must be in place by now, as
    // it names the definitions to load: an entry holds the hero's number + 1, and 0 or less is an
    // empty place.
    for (PartySlot slot = 0; slot < party_size; ++slot) {
        if (game.party[slot] <= 0) continue;
        const HeroDef hero = load_hero_data(game.party[slot] - 1);
        if (!has_looks) take_looks_and_default_weapon(game.party_stats[slot], hero);
        if (!has_bits) game.hero_bits[slot] = hero.bits;
    }
}

// The three places that hold the inventory between them. The slots beyond the pairs rely on the
// packed form, which has only a byte for the item + 1. What is too much for that byte follows the
// globals; these words stay 0 in every game with at most 255 items.
struct InventoryWords {
    std::span<int, packed_inventory_words> packed;
    std::span<int> pairs;
    std::span<int> item_high_bytes;
};

void write_inventory(const InventoryWords& words, const Inventory& inventory) {
    SerInventoryOld(inventory, words.packed);
    SerInventory(std::span(inventory).first(paired_inventory_slots), words.pairs);
    for (int i = 0; is_index(i, words.item_high_bytes); ++i) {
        const InventSlot& slot = inventory[paired_inventory_slots + i];
        // Item 299 is kept as 300: the high byte, 1, goes here and the low byte, 44, belongs to
        // the packed form. A negative item counts as 0.
        if (slot.used) words.item_high_bytes[i] = larger(slot.item + 1, 0) >> 8;
    }
}

void read_inventory(const InventoryWords& words, Inventory& inventory) {
    const int form = words.packed[0];
    // With any other form word the inventory stays as the caller had it.
    if (form != packed_form_only && form != pair_form_present) return;
    DeSerInventoryOld(inventory, words.packed);
    if (form == packed_form_only) return;

    // The pairs come second so that they replace what the packed form gave for the first 100
    // slots.
    DeSerInventory(std::span(inventory).first(paired_inventory_slots), words.pairs);
    for (int i = 0; is_index(i, words.item_high_bytes); ++i) {
        InventSlot& slot = inventory[paired_inventory_slots + i];
        if (words.item_high_bytes[i] <= 0 || slot.count == 0) continue;
        // A packed 44 came back as item 43; a high byte of 1 adds 256 and gives 299 again. The
        // slot is marked as used here because item 255, kept as 256, has a low byte of 0.
        slot.item += words.item_high_bytes[i] << 8;
        slot.used = true;
    }
}

void move_inventory(RecordFields& fields, Inventory& inventory) {
    // Braced initialisers run from left to right, so each take() uses the position that its own
    // at() has just set. The spans look into the slot itself, so writing to them is enough.
    const InventoryWords words{
        fields.at(11956).take(packed_inventory_words).first<packed_inventory_words>(),
        fields.at(14800).take(2 * paired_inventory_slots),
        fields.at(variables + 13680).take(inventory_size - paired_inventory_slots),
    };
    if (fields.reading()) {
        read_inventory(words, inventory);
    } else {
        write_inventory(words, inventory);
    }
}

void move_game(RecordFields fields, SavedGame& game) {
    fields.at(save_version_word).move(game.version);
    move_map_state(fields, game);
    move_decimal(fields.at(9), game.gold, gold_words);
    fields.at(34).move(game.gen);
    fields.at(2636).move(game.tags);
    move_party(fields, game);
    move_later_party_blocks(fields, game);
    move_inventory(fields, game.inventory);
    fields.at(variables).move(game.shop_stock);
    move_globals(fields, game.globals);
}

}  // namespace

// Takes a copy because moving the fields may rewrite them. The version is set anew, so a game
// loaded from an older slot is saved as a current one.
std::vector<int> encode_save_slot(SavedGame game) {
    std::vector<int> words(save_slot_words);
    game.version = current_save_version;
    move_game({words, RecordFields::Way::write}, game);
    return words;
}

std::optional<SavedGame> decode_save_slot(std::vector<int> words) {
    // Every fixed place must exist before the walk starts. A short slot is filled up with zeros,
    // so an empty one has version 0 and is turned down below.
    words.resize(save_slot_words);
    if (!in_range(words[save_version_word], oldest_save_version, current_save_version)) {
        return std::nullopt;
    }
    SavedGame game;
    move_game({words, RecordFields::Way::read}, game);
    return game;
}

}  // namespace keldrave
