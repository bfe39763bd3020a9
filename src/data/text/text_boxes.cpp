/*
 * Loads, saves and decodes the records of the ".say" lump. Loading and saving both check the
 * number against the general data, then seek to the record. Decoding hands copies of a small field
 * reader, each set to the start of its section, to one function per section. Within a section the
 * fields are taken in sequence, so the order of the statements is the file's layout.
 */
#include "data/text/text_boxes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"
#include "core/files/binary_file.h"
#include "core/files/game_paths.h"
#include "data/encoding/flag_words.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

// Byte offsets in a record, after the lines. The action words really do lie at odd offsets.
constexpr int actions_offset = 305;
// The 21 action words take 42 bytes, 305 to 346, and byte 347 is skipped.
constexpr int bits_offset = 348;
constexpr int choices_offset = 349;
// Two choices of 15 + 2 + 1 bytes fill 349 to 384, and byte 385 is skipped.
constexpr int look_offset = 386;

constexpr int caption_length = 15;

constexpr std::array box_bits = {&TextBox::has_choice, &TextBox::no_box, &TextBox::solid,
                                 &TextBox::restores_music};

// Takes one field after the other out of a record.
struct FieldReader {
    // Only a reference, so the record has to outlive the reader.
    const TextBoxRecord& record;
    std::size_t offset = 0;

    int word() {
        // Low byte first, in a statement of its own so that the two increments happen in order.
        // The bytes 255, 255 give -1.
        const int low = record[offset++];
        return wrap16(low | record[offset++] << 8);
    }

    std::string text(std::size_t length) {
        offset += length;
        return {&record[offset - length], &record[offset]};
    }

    // Braces evaluate from left to right, so the condition is the first word.
    BoxAction action() { return {word(), word()}; }
};

// The heroes' four words are not together: two come after the shop and two after the item.
void decode_actions(TextBox& box, FieldReader fields) {
    box.instead = fields.action();
    box.set_tags = {fields.word(), fields.word(), fields.word()};
    box.battle = fields.action();
    box.shop = fields.action();
    box.heroes.condition = fields.word();
    box.heroes.join_or_leave = fields.word();
    box.next = fields.action();
    box.money = fields.action();
    box.door = fields.action();
    box.item = fields.action();
    box.heroes.swap_in_or_out = fields.word();
    box.heroes.unlock_or_lock = fields.word();
}

void decode_choices(TextBox& box, FieldReader fields) {
    for (BoxChoice& choice : box.choices) {
        choice.caption = fields.text(caption_length);
        // Cuts the zero padding only at the end. For a caption of nothing but zeros the search
        // gives npos, and npos + 1 is 0, which erases it all.
        choice.caption.erase(choice.caption.find_last_not_of('\0') + 1);
        choice.tag = fields.word();
        ++fields.offset;  // padding
    }
}

BoxLook decode_look(FieldReader fields) {
    return {.position = fields.word(),
            .shrink = fields.word(),
            .text_color = fields.word(),
            .style = fields.word(),
            .backdrop = fields.word(),
            .music = fields.word()};
}

bool check_record(std::string_view caller, int n) {
    if (in_range(n, 0, gen[Gen::last_text_box])) return true;
    debug_log("{}: invalid record: {}", caller, n);
    return false;
}

BinaryFile open_record(int n, OpenMode mode) {
    BinaryFile lump(game_lump(".say"), mode);
    // The step between records is the game's own record size, which may exceed the 400 bytes
    // handled here; a save then leaves the rest of the record alone.
    lump.seek(std::int64_t{get_binsize(BinSize::text_box)} * n);
    return lump;
}

}  // namespace

std::optional<TextBoxRecord> LoadTextBox(int n) {
    if (!check_record("LoadTextBox", n)) return std::nullopt;
    TextBoxRecord record{};
    open_record(n, OpenMode::read).read(record);
    return record;
}

void SaveTextBox(const TextBoxRecord& record, int n) {
    if (check_record("SaveTextBox", n)) open_record(n, OpenMode::update).write(record);
}

TextBox read_text_box(int n) {
    const TextBoxRecord record = LoadTextBox(n).value_or(TextBoxRecord{});
    TextBox box;
    FieldReader lines{record};
    for (std::string& line : box.lines) line = lines.text(text_box_line_length);
    decode_actions(box, {record, actions_offset});
    unpack_flags(box, box_bits, record[bits_offset]);
    decode_choices(box, {record, choices_offset});
    box.look = decode_look({record, look_offset});
    return box;
}

}  // namespace keldrave
