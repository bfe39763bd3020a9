/*
 * Turns numbers and texts into byte strings; the three packers share one loop and differ only in
 * the width they pass.
 */
#include "gamebuilder/bytes.h"

#include <stdexcept>

namespace keldrave::builder {

namespace {

Bytes pack(std::initializer_list<int> values, int bytes_each) {
    Bytes result;
    for (const int value : values) {
        // Low byte first: as a word, 0x1234 gives 34 12, and -1 gives ff ff, as the shift keeps
        // the sign.
        for (int i = 0; i < bytes_each; ++i) result += static_cast<char>(value >> (8 * i));
    }
    return result;
}

}  // namespace

Bytes pack_bytes(std::initializer_list<int> values) {
    return pack(values, 1);
}

Bytes pack_words(std::initializer_list<int> values) {
    return pack(values, 2);
}

Bytes pack_longs(std::initializer_list<int> values) {
    return pack(values, 4);
}

Bytes padded(std::string_view content, std::size_t size) {
    Bytes result(content);
    result.resize(size);
    return result;
}

void require(bool holds, std::string_view complaint) {
    if (!holds) throw std::invalid_argument("game builder: " + std::string(complaint));
}

}  // namespace keldrave::builder
