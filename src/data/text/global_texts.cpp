#include "data/text/global_texts.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "data/combat/combat_bits.h"
#include "data/party/party_tables.h"

namespace keldrave {
namespace {

// A length byte and ten characters. A longer text runs on over the records behind it.
constexpr std::int64_t text_record_bytes = 11;

// As far as the last text can run on with the longest length that a byte can give. Nothing behind
// that is ever shown, so a lump that claims more costs no more.
constexpr std::int64_t text_lump_reach = (global_text_count - 1) * text_record_bytes + 1 + 255;

constexpr StatValues stat_texts{{0, 1, 2, 3, 5, 6, 29, 30, 8, 7, 31, 4}};
constexpr int first_element_text = 17;
constexpr int first_armour_text = 25;

Path text_file() {
    return game_lump(".stt");
}

// Menus ask for their captions in every frame.
struct LumpCache {
    Path game;
    std::optional<std::vector<std::uint8_t>> bytes;
};

LumpCache cache;

const std::vector<std::uint8_t>& text_lump() {
    if (cache.game != game_base || !cache.bytes) {
        if (!file_exists(text_file())) touch_file(text_file());
        cache = {game_base,
                 read_file(text_file(), text_lump_reach).value_or(std::vector<std::uint8_t>{})};
    }
    return *cache.bytes;
}

// Leaves the file at the text's first character.
int read_text_length(BinaryFile& file, int index) {
    file.seek(index * text_record_bytes);
    return read_byte(file);
}

}  // namespace

std::string read_global_string(const GlobalText& text) {
    const std::vector<std::uint8_t>& lump = text_lump();
    const std::int64_t start = text.index * text_record_bytes;
    const int length = clamp(entry_or(lump, start), 0, text.max_length);
    if (start < 0 || std::ssize(lump) < start + 1 + length) return std::string(text.fallback);
    const auto first = lump.begin() + start + 1;
    return {first, first + length};
}

void clear_global_text_cache() {
    cache = {};
}

std::string BasicNames::stat(Stat which) const {
    return is_index(to_int(which), stat_texts) ? texts[stat_texts[which]] : "";
}

std::string BasicNames::element(int number) const {
    return in_range(number, 0, element_count - 1) ? texts[first_element_text + number] : "";
}

std::string BasicNames::armour_slot(int equipment_slot) const {
    if (!in_range(equipment_slot, weapon_slot + 1, equipment_slot_count - 1)) return {};
    return texts[first_armour_text + equipment_slot - 1];
}

std::string BasicNames::money() const {
    return texts[texts::gold.index];
}

BasicNames load_global_strings() {
    BinaryFile file(text_file());
    BasicNames names;
    for (int index = 0; is_index(index, names.texts); ++index) {
        names.texts[index] = file.read_text(read_text_length(file, index));
    }
    return names;
}

}  // namespace keldrave
