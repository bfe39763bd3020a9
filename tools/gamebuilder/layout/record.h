// One record being laid out. Positions are in 16-bit words, and whatever is not set stays 0.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "gamebuilder/bytes.h"
#include "gamebuilder/party.h"

namespace keldrave::builder {

// An int or an enumerator.
struct Word {
    template <typename Value>
    Word(Value number) : value(static_cast<int>(number)) {}

    int value;
};

// How files store an id that may be `none`.
inline int plus_one(Word id) {
    return id.value + 1;
}

// The one of two alternatives that is given: the first as it is, the second negated.
int either(int positive, int negative);

class Record {
public:
    explicit Record(int size_in_bytes) : bytes_(size_in_bytes, '\0') {}

    void words(int first, std::initializer_list<Word> values);
    void stats(int first, const Stats& stats, int stride = 1);
    void ids_plus_one(int first, const std::vector<int>& ids, int room);

    // Bits are counted from bit 0 of `word`, on into the words after it.
    void bits(int word, int first_bit, std::initializer_list<bool> flags);
    void listed_bits(int word, int first_bit, const std::vector<int>& members, int room);
    void traits(int word, const Traits& traits);

    // A length word, `gap` unused words, and a word for each character.
    void word_string(int first, std::string_view text, int room, int gap = 0);
    // A length word and a byte for each character.
    void byte_string(int first, std::string_view text, int room);

    // These two take a position in bytes.
    void bytes_at(int offset, std::string_view content);
    void text_at(int offset, std::string_view text, int room);

    operator Bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Refuses more than `room` of what is named.
void require_room(std::size_t count, int room, std::string_view what);

}  // namespace keldrave::builder
