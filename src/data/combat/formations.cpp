/*
 * Reads formations from a temporary copy and changes their music there, so the game's lump stays
 * as it was. copy_battle_data_to_temp has to run first, since loads and music changes go to that
 * copy and not to the lump.
 */
#include "data/combat/formations.h"

#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "data/combat/enemies.h"
#include "data/encoding/record_fields.h"

namespace keldrave {
namespace {

using FormationWords = std::array<int, formation_record_words>;

constexpr int music_word = 33;

Path working_copy() {
    return temp_file("for.tmp");
}

FormationWords stored_words(int formation) {
    FormationWords words{};
    read_record(working_copy(), formation, words);
    return words;
}

}  // namespace

Path formation_file() {
    return game_lump(".for");
}

FormationData load_formation(int formation) {
    FormationWords words = stored_words(formation);
    RecordFields fields(words, RecordFields::Way::read);
    FormationData data;
    for (FormationSlot& slot : data.slots) {
        fields.move(slot.enemy, slot.position);
        // A slot has four words, enemy, x, y and one unused, so slots[2] starts at word 8 and the
        // last slot ends at word 31.
        fields.skip(1);
    }
    fields.at(32).move(data.backdrop);
    fields.at(music_word).move(data.music);
    fields.at(34).move(data.extra_backdrop_frames, data.backdrop_frame_delay);
    return data;
}

void write_formation_music(int formation, int music) {
    FormationWords words = stored_words(formation);
    words[music_word] = music;
    write_record(working_copy(), formation, words);
}

void copy_battle_data_to_temp() {
    copy_file(enemy_file(EnemySource::lump), enemy_file(EnemySource::working_copy));
    copy_file(formation_file(), working_copy());
}

}  // namespace keldrave
