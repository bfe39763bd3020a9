/*
 * Reads and writes enemy records, either in the game's lump or in the temporary copy. Whole
 * records go through move_enemy, which lays out the fields for both ways, while the word functions
 * go straight to one word of the working copy. Both kinds of write start from the stored record,
 * so the words they do not set are kept.
 */
#include "data/combat/enemies.h"

#include "core/base/numbers.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/encoding/record_fields.h"

namespace keldrave {
namespace {

constexpr int max_enemy_name_length = 16;

using EnemyWords = std::array<int, enemy_record_words>;

void move_loot(RecordFields& fields, EnemyLoot& loot) {
    fields.move(loot.item, loot.chance, loot.rare_item, loot.rare_chance);
}

void move_enemy(RecordFields fields, EnemyData& enemy) {
    // The length is word 0 and the characters are words 1..16, so the next field is at 17.
    fields.word_string(0, enemy.name, max_enemy_name_length);
    fields.at(17).move(enemy.steals_allowed);
    move_loot(fields.at(18), enemy.stolen);
    fields.at(22).move(enemy.dissolve_style, enemy.dissolve_ticks, enemy.death_sound);
    fields.at(53).move(enemy.picture, enemy.palette, enemy.size, enemy.gold, enemy.experience);
    move_loot(fields.at(58), enemy.dropped);
    fields.at(62).move(enemy.stats);
    fields.at(74).move(enemy.bits.words);
    EnemySpawns& spawns = enemy.spawns;
    fields.at(79).move(spawns.on_death, spawns.on_plain_death, spawns.when_alone);
    // on_hit takes nine words, 82..90, and count is word 91.
    fields.at(82).move(spawns.on_hit, spawns.count);
    fields.at(92).move(enemy.attacks);
}

// What the file lacks reads as 0.
EnemyWords stored_words(int enemy, EnemySource source) {
    EnemyWords words{};
    read_record(enemy_file(source), enemy, words);
    return words;
}

}  // namespace

Path enemy_file(EnemySource source) {
    return source == EnemySource::lump ? game_lump(".dt1") : temp_file("dt1.tmp");
}

EnemyData load_enemy_data(int enemy, EnemySource source) {
    EnemyData data;
    if (enemy < 0) return data;
    EnemyWords words{};
    loadrecord_by_name(words, enemy_file(source), enemy_record_words, enemy);
    move_enemy({words, RecordFields::Way::read}, data);
    return data;
}

void save_enemy_data(EnemyData data, int enemy, EnemySource source) {
    // Words 25..52 and 107..159 have no field and go back as they were read.
    EnemyWords words = stored_words(enemy, source);
    move_enemy({words, RecordFields::Way::write}, data);
    write_record(enemy_file(source), enemy, words);
}

int read_enemy_word(int enemy, int word) {
    return entry_or(stored_words(enemy, EnemySource::working_copy), word);
}

void write_enemy_word(int enemy, int word, int value) {
    EnemyWords words = stored_words(enemy, EnemySource::working_copy);
    // Words run from 0 to 159: a write to word 160 is dropped before the file is touched.
    if (!is_index(word, words)) return;
    words[word] = value;
    write_record(enemy_file(EnemySource::working_copy), enemy, words);
}

}  // namespace keldrave
