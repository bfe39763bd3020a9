/*
 * Moves hero records between a file and HeroDef. The field order is written down once, in
 * move_hero, which runs with a HeroReader to load and with a HeroWriter to save; the two offer the
 * same calls, so both directions stay in step. After one seek, each field is taken from wherever
 * the last one ended, so adding, dropping or reordering a field shifts all that follow.
 */
#include "data/party/heroes.h"

#include <cstdint>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/fields.h"
#include "core/files/game_paths.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

constexpr int max_list_name_length = 10;

struct HeroReader {
    // Held by reference, so that move_hero's own copy of the reader still advances the caller's
    // file.
    BinaryFile& file;

    // Takes one word for each argument, from left to right. The cast lets an enum such as
    // SpellListType accept its word without a range check.
    template <typename... Fields>
    void words(Fields&... fields) {
        ((fields = static_cast<Fields>(read_word(file))), ...);
    }
    void text(std::string& text, int max) { text = read_word_string(file, max); }
    void stats(StatValues& base, StatValues& top) { read_stat_pairs(file, base, top); }
    void spare_word() { file.skip(bytes_per_word); }
};

struct HeroWriter {
    BinaryFile& file;

    void words(auto... fields) { (write_word(file, to_int(fields)), ...); }
    void text(const std::string& text, int max) { write_word_string(file, max, text); }
    void stats(const StatValues& base, const StatValues& top) { write_stat_pairs(file, base, top); }
    // Has to take up the same single word as the reader's skip, or the later fields would be
    // misplaced.
    void spare_word() { write_word(file, 0); }
};

// The fields in the order of the record. Its last 17 words are unused.
void move_hero(auto io, auto& hero, int record) {
    io.file.seek(std::int64_t{record} * hero_record_words * bytes_per_word);
    io.text(hero.name, max_hero_name_length);
    io.words(hero.battle_picture, hero.battle_palette, hero.walk_picture, hero.walk_palette);
    io.words(hero.default_level, hero.default_weapon);
    io.stats(hero.stat_base, hero.stat_top);
    for (auto& list : hero.spells) {
        for (auto& spell : list) io.words(spell.attack, spell.learn_condition);
    }
    io.spare_word();
    for (int i = 0; i < hero_bit_words; ++i) io.words(hero.bits.words[i]);
    for (auto& name : hero.list_names) io.text(name, max_list_name_length);
    io.spare_word();
    for (auto& type : hero.list_types) io.words(type);
    io.words(hero.tags.have, hero.tags.alive, hero.tags.leader, hero.tags.in_active_party);
    io.words(hero.max_name_length);
    for (auto& hand : hero.hand_points) io.words(hand.x, hand.y);
}

}  // namespace

Path hero_file() {
    return game_lump(".dt0");
}

HeroDef load_hero_data(int hero) {
    return DeSerHeroDef(hero_file(), hero);
}

HeroDef DeSerHeroDef(const Path& file, int hero) {
    HeroDef definition;
    // The limit is the open game's last hero, whichever file is passed, and that number itself is
    // still valid.
    if (!in_range(hero, 0, gen[Gen::last_hero])) {
        debug_log("DeSerHeroDef: fail on record:{}", hero);
        return definition;
    }
    BinaryFile source(file);
    move_hero(HeroReader{source}, definition, hero);
    return definition;
}

// Does not compare the number with the last hero, so the caller answers for it.
void SerHeroDef(const Path& file, const HeroDef& definition, int hero) {
    BinaryFile target(file, OpenMode::update);
    move_hero(HeroWriter{target}, definition, hero);
}

void read_stat_pairs(BinaryFile& file, StatValues& stat_base, StatValues& stat_top) {
    // Base and top alternate: stat 2 has its base in the fifth word from the start and its top in
    // the sixth.
    for (int stat = 0; stat < stat_count; ++stat) {
        stat_base[stat] = read_word(file);
        stat_top[stat] = read_word(file);
    }
}

void write_stat_pairs(BinaryFile& file, const StatValues& stat_base, const StatValues& stat_top) {
    for (int stat = 0; stat < stat_count; ++stat) {
        write_word(file, stat_base[stat]);
        write_word(file, stat_top[stat]);
    }
}

StatValues read_stat_words(BinaryFile& file) {
    StatValues stats{};
    for (int& stat : stats) stat = read_word(file);
    return stats;
}

void write_stat_words(BinaryFile& file, const StatValues& stats) {
    for (const int stat : stats) write_word(file, stat);
}

}  // namespace keldrave
