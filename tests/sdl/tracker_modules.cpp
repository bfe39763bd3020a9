/*
 * Builds four tracker modules byte by byte, with the same looped square wave, speed and tempo in
 * each. Every builder joins a header, a sample description, one pattern and the wave in the order
 * its format wants, using the shared helpers for the pieces that the formats have in common.
 * Offsets and sizes are written as constants, so a change in the length of one part must be
 * carried over to the constants that locate the parts after it.
 */
#include "sdl/tracker_modules.h"

#include "gamebuilder/bytes.h"

namespace keldrave::test {
namespace {

using builder::Bytes;
using builder::pack_bytes;
using builder::pack_longs;
using builder::pack_words;
using builder::padded;

constexpr int wave_length = 32;
constexpr int peak = 50;
constexpr int wave_rate = 8363;  // at middle C
constexpr int full_volume = 64;
constexpr int rows = 64;
constexpr int ticks_per_row = 6;
constexpr int tempo = 125;

Bytes repeated(int count, int value) {
    // Parentheses matter here: braces would make a list of two characters. The cast lets values
    // above 127, such as 255, stand for their byte.
    return Bytes(count, static_cast<char>(value));
}

Bytes zeros(int count) {
    return repeated(count, 0);
}

// The middle is 0 for signed samples, giving 50 and -50, and 128 for unsigned ones, giving 178 and
// 78.
Bytes square_wave(int middle = 0) {
    return repeated(wave_length / 2, middle + peak) + repeated(wave_length / 2, middle - peak);
}

// The wave's length, and the start and end of its loop.
Bytes wave_extent() {
    return pack_longs({wave_length, 0, wave_length});
}

// Pattern 0, then the end of the song.
Bytes order_list() {
    return pack_bytes({0, 255});
}

int size_of(const Bytes& bytes) {
    return static_cast<int>(bytes.size());
}

}  // namespace

// Its numbers are big-endian, and its lengths count pairs of bytes.
Bytes mod_module() {
    // 22 bytes of name and 8 of numbers make the 30 bytes of one sample entry. The length 16 means
    // 32 bytes, the whole wave.
    const Bytes sample =
        zeros(22) + pack_bytes({0, wave_length / 2, 0, full_volume, 0, 0, 0, wave_length / 2});
    const Bytes orders = pack_bytes({1, 127}) + zeros(128);
    // The period 0x1ac is middle C. The sample number is split over the high halves of the first
    // and third bytes, here 0 and 1.
    const Bytes middle_c_of_sample_1 = pack_bytes({0x01, 0xac, 0x10, 0});
    // There is room for 31 samples, though one is filled in, and for 64 rows of 4 channels with 4
    // bytes per note.
    return padded("beep", 20) + padded(sample, 31 * 30) + orders + "M.K." +
           padded(middle_c_of_sample_1, rows * 4 * 4) + square_wave();
}

// Its parts are found by their offsets in units of 16 bytes.
Bytes s3m_module() {
    // The header takes 102 bytes and is padded to 112, which is 7 * 16. The sample's 80 bytes then
    // end at 192, or 12 * 16, and the pattern is padded up to 272, or 17 * 16.
    constexpr int sample_at = 7;
    constexpr int pattern_at = 12;
    constexpr int wave_at = 17;
    constexpr int unsigned_waves = 2;
    constexpr int looped = 1;
    const Bytes header = padded("beep", 28) + pack_bytes({0x1a, 16, 0, 0}) +
                         pack_words({2, 1, 1, 0, 0x1320, unsigned_waves}) + "SCRM" +
                         padded(pack_bytes({full_volume, ticks_per_row, tempo, 0xb0}), 16) +
                         pack_bytes({0}) + repeated(31, 255) + order_list() +
                         pack_words({sample_at, pattern_at});
    const Bytes sample = padded(pack_bytes({1}), 14) + pack_words({wave_at}) + wave_extent() +
                         pack_bytes({full_volume, 0, 0, looped}) + pack_longs({wave_rate}) +
                         zeros(40) + "SCRS";
    // One note on the first channel, then 64 zeros that each end a row.
    const Bytes notes = pack_bytes({0x20, 0x40, 1}) + zeros(rows);
    // The length counts its own two bytes as well: 2 + 67 = 69.
    const Bytes pattern = pack_words({2 + size_of(notes)}) + notes;
    return padded(padded(header, 16 * sample_at) + sample + pattern, 16 * wave_at) +
           square_wave(128);
}

// Its waves are stored as the steps from each value to the next.
Bytes xm_module() {
    constexpr int channels = 2;
    constexpr int instrument_size = 263;
    constexpr int looped = 1;
    // The 276 counts from its own field: 4 bytes, 8 words and the 256 orders.
    const Bytes header = "Extended Module: " + padded("beep", 20) + pack_bytes({0x1a}) + zeros(20) +
                         pack_words({0x104}) + pack_longs({276}) +
                         pack_words({1, 0, channels, 1, 1, 1, ticks_per_row, tempo}) + zeros(256);
    // 0x83 announces a note and an instrument. Each 0x80 is an empty cell, so 127 of them fill the
    // other cells of 64 rows by 2 channels.
    const Bytes notes = pack_bytes({0x83, 49, 1}) + repeated(rows * channels - 1, 0x80);
    const Bytes pattern = pack_longs({9}) + zeros(1) + pack_words({rows, size_of(notes)}) + notes;
    const Bytes instrument =
        pack_longs({instrument_size}) + zeros(23) + pack_words({1}) + pack_longs({40});
    // This format takes the third number of the extent as the loop's length, which equals its end
    // because the loop starts at 0.
    const Bytes sample = wave_extent() + pack_bytes({full_volume, 0, looped, 128}) + zeros(24);
    // A step of 50 followed by zeros holds 50 for 16 values; the step of -100 then brings the wave
    // to -50 for the rest.
    const Bytes steps = padded(pack_bytes({peak}), wave_length / 2) +
                        padded(pack_bytes({-2 * peak}), wave_length / 2);
    return header + pattern + padded(instrument, instrument_size) + sample + steps;
}

// Without instruments: its notes name the sample itself.
Bytes it_module() {
    // The header's fixed part is 192 bytes; 2 orders and two 4-byte offsets bring it to 202. The
    // sample entry takes 80, so the wave lies at 282 and the pattern at 314.
    constexpr int sample_at = 202;
    constexpr int wave_at = sample_at + 80;
    constexpr int pattern_at = wave_at + wave_length;
    constexpr int present_and_looped = 0x11;
    const Bytes header =
        "IMPM" + padded("beep", 28) + pack_words({2, 0, 1, 1, 0x214, 0x214, 9, 0}) +
        padded(pack_bytes({128, 48, ticks_per_row, tempo, 128}), 16) + repeated(64, 32) +
        repeated(64, full_volume) + order_list() + pack_longs({sample_at, pattern_at});
    const Bytes sample =
        "IMPS" + zeros(13) + pack_bytes({full_volume, present_and_looped, full_volume}) +
        zeros(26) + pack_bytes({1, 32}) + wave_extent() + pack_longs({wave_rate, 0, 0, wave_at, 0});
    // The first byte names channel 1 and says that a mask follows; mask 3 means note and sample.
    // The zeros end the 64 rows.
    const Bytes notes = pack_bytes({0x81, 3, 60, 1}) + zeros(rows);
    return header + sample + square_wave() + pack_words({size_of(notes), rows, 0, 0}) + notes;
}

}  // namespace keldrave::test
