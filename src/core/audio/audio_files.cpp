/*
 * Finds a numbered song or effect by trying one extension after another in the game's files, and
 * tells a song's format from its extension alone, without opening it. A missing file comes back as
 * an empty path.
 */
#include "core/audio/audio_files.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/debug_log.h"
#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"

namespace keldrave {
namespace {

constexpr std::pair<std::string_view, MusicType> extension_types[] = {
    {"bam", MusicType::bam}, {"mid", MusicType::midi}, {"mod", MusicType::mod},
    {"ogg", MusicType::ogg}, {"mp3", MusicType::mp3},  {"xm", MusicType::xm},
    {"it", MusicType::it},   {"s3m", MusicType::s3m},  {"wav", MusicType::wav},
};

// The order of `extensions` is the priority: with song3.mid and song3.ogg both present, "mid"
// comes first in the song list and wins.
Path first_existing(std::string_view stem, int n,
                    std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        Path file = work_file(fmt::format("{}{}.{}", stem, n, extension));
        if (file_exists(file)) return file;
    }
    return {};
}

}  // namespace

MusicType music_file_type(const Path& file) {
    // Neither of these is logged as an unknown format.
    if (name_part(file).empty() || is_directory(file)) return MusicType::unknown;
    const std::string extension = lower_case(extension_of(file));
    // Only a plain number survives the round trip: "12" gives 12 and "12" again, but "012" gives
    // "12" and does not match.
    if (std::to_string(leading_int(extension)) == extension) return MusicType::bam;
    for (const auto& [known, type] : extension_types) {
        if (extension == known) return type;
    }
    debug_log("unknown format: {} - {}", file.string(), extension);
    return MusicType::unknown;
}

Path song_file(int n) {
    Path file = first_existing("song", n, {"mid", "mp3", "ogg", "mod", "xm", "s3m", "it", "bam"});
    if (!file.empty()) return file;
    // The oldest naming, such as ".5" for song 5, is tried only when no songN file exists.
    const Path numbered_lump = game_lump(fmt::format(".{}", n));
    return file_exists(numbered_lump) ? numbered_lump : Path();
}

Path sound_effect_file(int n) {
    return first_existing("sfx", n, {"ogg", "mp3", "wav"});
}

}  // namespace keldrave
