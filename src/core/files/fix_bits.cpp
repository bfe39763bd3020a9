/*
 * Keeps flags in record 0 of a work file; a write reads the word afresh, changes one bit and
 * stores the whole word, so the other bits survive.
 */
#include "core/files/fix_bits.h"

#include <array>

#include "core/base/bits.h"
#include "core/files/game_paths.h"
#include "core/files/records.h"

namespace keldrave {
namespace {

Path fix_bits_file() {
    return work_file("fixbits.bin");
}

std::array<int, 1> read_fix_word() {
    std::array<int, 1> word{};
    read_record(fix_bits_file(), 0, word);
    return word;
}

}  // namespace

bool read_fix_bit(int bit) {
    return readbit(read_fix_word(), 0, bit);
}

void write_fix_bit(int bit, bool value) {
    std::array<int, 1> word = read_fix_word();
    setbit(word, 0, bit, value);
    write_record(fix_bits_file(), 0, word);
}

}  // namespace keldrave
