/*
 * Turns the stored words of an attack into an AttackData and back. Loading and saving join the
 * lump part and the "attack.bin" part in one buffer, since the caption runs from word 37 across
 * the border at word 40. One function, move_attack, holds the layout for both ways, so a change
 * there alters loading and saving together. A save reads the old record first and lays the fields
 * over it.
 */
#include "data/combat/attacks.h"

#include <span>
#include <utility>
#include <vector>

#include "core/base/bits.h"
#include "core/base/enum_array.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_fields.h"
#include "data/encoding/record_sizes.h"

namespace keldrave {
namespace {

constexpr int caption_word = 37;
constexpr int max_text_length = 38;

// The texts leave the running position alone, so an at() has to follow each of them. A byte string
// here takes a length word and 19 words of characters: the caption fills words 37..56, and the
// next field is at 57.
void move_attack(RecordFields fields, AttackData& attack) {
    fields.at(0).move(attack.picture, attack.palette, attack.frame_cycle);
    fields.at(3).move(attack.target_class, attack.target_setting);
    fields.at(5).move(attack.damage_type, attack.aim_type, attack.base_stat);
    fields.at(8).move(attack.mp_cost, attack.hp_cost, attack.money_cost, attack.extra_percent);
    fields.at(12).move(attack.chained_attack, attack.chain_chance);
    fields.at(14).move(attack.attacker_animation, attack.pattern, attack.delay, attack.hits);
    fields.at(18).move(attack.target_stat, attack.target_preference);
    fields.at(20).move(std::span(attack.flag_words).first(4));
    fields.word_string(attack_name_word, attack.name, max_attack_name_length, attack_name_gap);
    fields.at(36).move(attack.caption_ticks);
    fields.byte_string(caption_word, attack.caption, max_text_length);
    fields.at(57).move(attack.caption_extra_ticks, attack.defence_stat);
    fields.at(59);
    for (AttackTagRule& rule : attack.tag_rules) fields.move(rule.tag, rule.event, rule.condition);
    fields.at(65).move(attack.flag_words.back());
    fields.byte_string(73, attack.description, max_text_length);
    fields.at(93);
    for (ItemCost& cost : attack.item_costs) fields.move(cost.item, cost.count);
    fields.at(99).move(attack.sound);
    // One word past a record of the current size: only a game from a newer kit can set it.
    fields.at(101).move(attack.preference_stat);
}

// Room for both parts of a record and the word behind them.
std::vector<int> attack_buffer() {
    // While the stored size is not above the current 122 bytes, this is 40 + 61 + 1 = 102 words,
    // so word 101 exists and reads as 0.
    return std::vector<int>(attack_record_words + get_binsize_words(BinSize::attack_extension) + 1);
}

int stored_extension_words() {
    return get_binsize(BinSize::attack_extension) / bytes_per_word;
}

// The longer records of a newer kit keep their size, or a saved one would land on its neighbours.
int saved_extension_words() {
    const int current_words = get_current_binsize(BinSize::attack_extension) / bytes_per_word;
    return larger(current_words, stored_extension_words());
}

}  // namespace

Path attack_file() {
    return game_lump(".dt6");
}

Path attack_extension_file() {
    return work_file("attack.bin");
}

bool AttackData::has(AttackFlag flag) const {
    return readbit(flag_words, 0, to_int(flag));
}

bool AttackData::has(AttackFlagRun run, int index) const {
    // Index 7 of `element` is bit 5 + 7 = 12. An index of 8 would give bit 13, which belongs to
    // the next run.
    return readbit(flag_words, 0, to_int(run) + index);
}

void AttackData::set(AttackFlag flag, bool on) {
    setbit(flag_words, 0, to_int(flag), on);
}

AttackData load_attack_data(int attack) {
    if (attack < 0) return {};
    std::vector<int> words = attack_buffer();
    loadrecord_by_name(words, attack_file(), attack_record_words, attack);
    loadrecord_by_name(std::span(words).subspan(attack_record_words), attack_extension_file(),
                       stored_extension_words(), attack);
    return decode_attack(words);
}

void save_attack_data(AttackData data, int attack) {
    std::vector<int> words = attack_buffer();
    const std::span<int> base = std::span(words).first(attack_record_words);
    const std::span<int> extension =
        std::span(words).subspan(attack_record_words, saved_extension_words());
    read_record(attack_file(), attack, base);
    read_record(attack_extension_file(), attack, extension);
    encode_attack(std::move(data), words);
    write_record(attack_file(), attack, base);
    // With an extension of 61 words this ends at word 100, so preference_stat is encoded but not
    // stored.
    write_record(attack_extension_file(), attack, extension);
}

AttackRecordWords attack_record_layout() {
    return {.buffer = static_cast<int>(attack_buffer().size()),
            .loaded_extension = stored_extension_words(),
            .saved_extension = saved_extension_words()};
}

AttackData decode_attack(std::span<int> words) {
    AttackData data;
    move_attack({words, RecordFields::Way::read}, data);
    // Taken from the raw word because the text cannot tell: lengths 0 and -1 both read as an empty
    // caption.
    data.has_caption = words[caption_word] != 0;
    return data;
}

// `words` must already hold the stored record, because a text is written only when it differs from
// the one there. A caption length of -1 thus survives a save; has_caption itself is not stored.
void encode_attack(AttackData data, std::span<int> words) {
    move_attack({words, RecordFields::Way::write}, data);
}

}  // namespace keldrave
