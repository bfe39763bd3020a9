/*
 * Writes typed fields into a record of fixed size. Numbers, stats and strings of words all go
 * through `words` to `bytes_at`, which checks the bounds, while flags are merged straight into the
 * bytes. A later `words` call replaces what lies there, but `bits` only adds to it, so flags that
 * share a word with a number must be set after it.
 */
#include "gamebuilder/layout/record.h"

#include <utility>

#include <fmt/core.h>

namespace keldrave::builder {

// The sign tells which one was given: (5, 0) gives 5, (0, 7) gives -7, and (0, 0) gives 0, for
// neither.
int either(int positive, int negative) {
    require(positive == 0 || negative == 0, "two things are given where only one can be stored");
    return positive - negative;
}

void require_room(std::size_t count, int room, std::string_view what) {
    // `std::cmp_greater` compares by value, where a plain comparison would turn a negative `room`
    // into a huge unsigned number.
    if (std::cmp_greater(count, room))
        require(false, fmt::format("{}: {} where only {} fit", what, count, room));
}

void Record::words(int first, std::initializer_list<Word> values) {
    for (const Word word : values) bytes_at(2 * first++, pack_words({word.value}));
}

void Record::stats(int first, const Stats& stats, int stride) {
    for (const int value :
         {stats.hp, stats.mp, stats.attack, stats.aim, stats.defence, stats.dodge, stats.magic,
          stats.will, stats.speed, stats.counter, stats.focus, stats.hits}) {
        words(first, {value});
        first += stride;
    }
}

void Record::ids_plus_one(int first, const std::vector<int>& ids, int room) {
    require_room(ids.size(), room, "a list of ids");
    for (const int id : ids) words(first++, {plus_one(id)});
}

void Record::bits(int word, int first_bit, std::initializer_list<bool> flags) {
    int bit = 16 * word + first_bit;
    for (const bool flag : flags) {
        // A false flag leaves its bit as it was. Word 240 with first bit 24 is bit 3864, which is
        // bit 0 of byte 483.
        if (flag) bytes_.at(bit / 8) |= static_cast<char>(1 << bit % 8);
        ++bit;
    }
}

void Record::listed_bits(int word, int first_bit, const std::vector<int>& members, int room) {
    for (const int member : members) {
        require(member >= 0 && member < room, "a list names a bit that does not exist");
        bits(word, first_bit + member, {true});
    }
}

void Record::traits(int word, const Traits& traits) {
    listed_bits(word, 0, traits.weak_to, 8);
    listed_bits(word, 8, traits.strong_to, 8);
    listed_bits(word, 16, traits.absorbs, 8);
    listed_bits(word, 24, traits.types, 8);
}

void Record::word_string(int first, std::string_view text, int room, int gap) {
    require_room(text.size(), room, text);
    words(first, {text.size()});
    int next = first + 1 + gap;
    // Reading the characters as unsigned keeps those above 127 from becoming negative numbers
    // where char is signed.
    for (const unsigned char character : text) words(next++, {character});
}

void Record::byte_string(int first, std::string_view text, int room) {
    words(first, {text.size()});
    text_at(2 * first + 2, text, room);
}

void Record::bytes_at(int offset, std::string_view content) {
    // The sign is tested first because the sum is unsigned. As the replaced stretch is as long as
    // the content, the record keeps its size.
    require(offset >= 0 && offset + content.size() <= bytes_.size(),
            "a field lies outside its record");
    bytes_.replace(offset, content.size(), content);
}

void Record::text_at(int offset, std::string_view text, int room) {
    require_room(text.size(), room, text);
    bytes_at(offset, text);
}

}  // namespace keldrave::builder
