/*
 * Carries out the moves of RecordFields in the direction chosen when it was made. Numbers and
 * taken words advance a running position. The two string functions with an index neither use nor
 * change it, so at() is needed before the next field behind such a text.
 */
#include "data/encoding/record_fields.h"

#include "core/base/numbers.h"
#include "data/encoding/buffer_strings.h"

namespace keldrave {

RecordFields& RecordFields::at(int word) {
    position_ = word;
    return *this;
}

std::span<int> RecordFields::take(int count) {
    // Nothing checks the range here: at least `count` words must be left from the position on.
    const std::span<int> taken = words_.subspan(position_, count);
    skip(count);
    return taken;
}

void RecordFields::word_string(int index, std::string& text, int max, int gap) {
    const std::string stored = read_buffer_word_string(words_, index, max, gap);
    if (reading()) {
        text = stored;
    } else if (text != stored) {
        write_buffer_word_string(text, words_, index, max, gap);
    }
}

void RecordFields::byte_string(int index, std::string& text, int max) {
    const std::string stored = read_buffer_byte_string(words_, index, max);
    if (reading()) {
        text = stored;
    } else if (text != stored) {
        write_buffer_byte_string(text, words_, index, max);
    }
}

void RecordFields::padded_text(std::string& text, int count) {
    const std::span<int> codes = take(count);
    if (!reading()) {
        for (int i = 0; i < count; ++i) codes[i] = static_cast<unsigned char>(entry_or(text, i));
        return;
    }
    text.clear();
    for (const int code : codes) {
        // A zero is skipped and does not end the text: 65, 0, 66 reads as "AB".
        if (in_range(code, 1, 255)) text += static_cast<char>(code);
    }
}

void RecordFields::move_one(int& field) {
    int& word = words_[position_++];
    if (reading()) {
        field = word;
    } else {
        word = field;
    }
}

}  // namespace keldrave
