// Songs, sound effects and their names.

#include <fmt/core.h>

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

// The size here is only that of the full record; sized_records_of then cuts or pads it to what the
// version stores.
Bytes name_record(const AudioFile& file) {
    Record record(32);
    record.byte_string(0, file.name, 30);
    return record;
}

void add_songs(Lumps& lumps, const std::map<int, AudioFile>& songs, int record_size) {
    // Old games keep the names as text, and BAM songs under their bare number.
    const bool old = record_size == 0;
    if (old) {
        // Every id from 0 to the last gets a line, an unnamed one just a pair of quotes, so that a
        // line's position still tells the song's id.
        lumps[".sng"] =
            records_of(songs, [](const AudioFile& song) { return '"' + song.name + "\"\r\n"; });
    } else {
        lumps["songdata.bin"] = sized_records_of(songs, record_size, name_record);
    }
    for (const auto& [id, song] : songs) {
        // A song without an extension has a name but no lump of its own.
        if (old && song.extension == "bam") {
            lumps[fmt::format(".{}", id)] = song.content;
        } else if (!song.extension.empty()) {
            lumps[fmt::format("song{}.{}", id, song.extension)] = song.content;
        }
    }
}

void add_sounds(Lumps& lumps, const std::map<int, AudioFile>& sounds, int record_size) {
    // At size 0 the names of sounds are written nowhere, whereas songs fall back to text.
    if (record_size > 0) lumps["sfxdata.bin"] = sized_records_of(sounds, record_size, name_record);
    for (const auto& [id, sound] : sounds) {
        if (!sound.extension.empty())
            lumps[fmt::format("sfx{}.{}", id, sound.extension)] = sound.content;
    }
}

}  // namespace

void add_audio_lumps(Lumps& lumps, const GameBuilder& game) {
    add_songs(lumps, game.songs, game.version.record_sizes.song);
    add_sounds(lumps, game.sounds, game.version.record_sizes.sound);
}

}  // namespace keldrave::builder
