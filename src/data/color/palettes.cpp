/*
 * Reads the game's master palettes and 16-colour palettes, each of which comes in a current and an
 * old form, and writes master palettes in the current one. For master palettes, whether
 * palettes.bin can be opened decides the form; for the 16-colour lump, the first word of its
 * header record does. Installing a palette sets master_palette and ui_colors together, since the
 * interface colours are indices into the master palette.
 */
#include "data/color/palettes.h"

#include <array>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"
#include "core/ui/load_bsave.h"
#include "core/video/palette16.h"
#include "data/color/ui_color_sets.h"

namespace keldrave {
namespace {

constexpr int channel_count = 3;
constexpr int master_palette_bytes = palette_size * channel_count;

// "palettes.bin" starts with the size of its header and of its records. Moves to record n and
// returns the latter.
int seek_master_palette(BinaryFile& file, int n) {
    // Taken as unsigned, so that a size above 32767 does not become a negative offset.
    const auto header_size = static_cast<std::uint16_t>(read_word(file));
    const auto record_size = static_cast<std::uint16_t>(read_word(file));
    // With a header of 4 bytes and records of 768, palette 2 starts at 4 + 768 * 2 = 1540.
    file.seek(header_size + std::int64_t{record_size} * n);
    return record_size;
}

void append_channels(std::vector<std::uint8_t>& bytes, const Palette& palette) {
    for (const int color : palette) {
        for (const int channel : {red_of(color), green_of(color), blue_of(color)}) {
            bytes.push_back(static_cast<std::uint8_t>(channel));
        }
    }
}

Palette load_old_master_palette() {
    std::array<int, master_palette_bytes> channels{};
    load_bsave(game_lump(".mas"), channels,
               fmt::format("master palette missing from {}", game_base.string()));
    Palette palette{};
    int next = 0;
    for (int& color : palette) {
        color = rgb(component_of_level(channels[next]), component_of_level(channels[next + 1]),
                    component_of_level(channels[next + 2]));
        next += channel_count;
    }
    return palette;
}

}  // namespace

Path master_palettes_file() {
    return work_file("palettes.bin");
}

Palette load_master_palette(int n) {
    BinaryFile file = open_for_reading(master_palettes_file());
    if (!file) return load_old_master_palette();
    seek_master_palette(file, n);
    Palette palette{};
    for (int& color : palette) {
        // Zeroed afresh for each colour, so that one beyond the file's end does not repeat the
        // channels of the one before.
        std::array<std::uint8_t, channel_count> channels{};
        file.read(channels);
        color = rgb(channels[0], channels[1], channels[2]);
    }
    return palette;
}

void save_master_palette(const Palette& palette, int n) {
    if (n < 0 || !file_exists(master_palettes_file())) return;
    BinaryFile file(master_palettes_file(), OpenMode::update);
    std::vector<std::uint8_t> record;
    append_channels(record, palette);
    // Fitted to the file's own record size, with zeros added or bytes cut, so that the write
    // covers just this record and leaves the next one alone. The seek made here also has to come
    // before the write.
    record.resize(seek_master_palette(file, n));
    file.write(record);
}

// Replaces the whole file, so palettes saved in an earlier one are gone afterwards.
void create_master_palettes_file(const Palette& first) {
    constexpr std::array header = {2 * bytes_per_word, master_palette_bytes};
    std::vector<std::uint8_t> content = words_to_bytes(header);
    append_channels(content, first);
    replace_file(master_palettes_file(), content);
}

void install_master_palette(int n) {
    master_palette = load_master_palette(n);
    ui_colors = LoadUIColors(n);
}

OldPalettes load_old_palettes16() {
    // The old lump packs two colours into each word, so they are taken out again byte by byte
    // below.
    std::array<int, sizeof(OldPalettes) / bytes_per_word> words{};
    load_bsave(palette16_file(), words,
               fmt::format("16-color palletes missing from {}", game_base.string()));
    OldPalettes palettes{};
    int next = 0;
    for (Palette16& palette : palettes) {
        for (auto& color : palette) {
            color = static_cast<std::uint8_t>(read_array_byte(words, next++));
        }
    }
    return palettes;
}

Palette16 read_palette16_slot(int palette, SpriteType type, int sprite_set) {
    std::array<int, sizeof(Palette16) / bytes_per_word> header{};
    loadrecord_by_name(header, palette16_file(), static_cast<int>(header.size()), 0);
    if (header[0] != palette16_file_marker) return entry_or(load_old_palettes16(), palette);

    // Resolved before the range check below, which -1 would fail.
    if (palette == sprite_default_palette) palette = get_default_palette(type, sprite_set);
    Palette16 colors{};
    // Record 0 is the header, and its second word is the highest palette number, so palette 3 is
    // read from record 4. A number out of range leaves the colours all zero.
    if (in_range(palette, 0, header[1])) read_record(palette16_file(), palette + 1, colors);
    return colors;
}

}  // namespace keldrave
