/*
 * Builds a PNG in memory out of palette indices, wrapping header, palette, rows and end mark in
 * chunks with a length and a checksum each. The pixels are stored uncompressed, so the stream
 * needs framing but no compressor.
 */
#include "support/png.h"

#include <cstdint>

#include "support/files.h"

namespace keldrave::test {
namespace {

std::string big_endian(std::uint32_t value) {
    std::string result;
    // The cast keeps the low byte of each shift: 0x01020304 gives the bytes 1, 2, 3, 4.
    for (const int shift : {24, 16, 8, 0}) result += static_cast<char>(value >> shift);
    return result;
}

std::uint32_t crc32(std::string_view data) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1) * 0xedb88320U;
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view data) {
    std::uint32_t sum = 1;
    std::uint32_t sum_of_sums = 0;
    for (const unsigned char byte : data) {
        sum = (sum + byte) % 65521;
        sum_of_sums = (sum_of_sums + sum) % 65521;
    }
    return sum_of_sums << 16 | sum;
}

// A compressed stream whose blocks are all stored as they are.
std::string stored_stream(std::string_view data) {
    std::string stream = bytes({0x78, 0x01});
    for (std::string_view rest = data; !rest.empty();) {
        // A stored block gives its length in 16 bits, so 70000 bytes are split into 65535 and
        // 4465.
        const std::string_view block = rest.substr(0, 0xffff);
        rest.remove_prefix(block.size());
        const int size = static_cast<int>(block.size());
        // The block is already cut off `rest`, so the leading 1 marks just the last block. The
        // length follows, then its complement.
        stream += bytes({rest.empty() ? 1 : 0}) + words({size, ~size});
        stream += block;
    }
    return stream + big_endian(adler32(data));
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, but the checksum covers the type too.
    return big_endian(data.size()) + type + data + big_endian(crc32(type + data));
}

}  // namespace

std::string png_file(PicturePixels page, const ColorTable& colors, int zoom) {
    const std::string eight_bits_paletted = bytes({8, 3, 0, 0, 0});
    const std::string header =
        big_endian(screen_width * zoom) + big_endian(screen_height * zoom) + eight_bits_paletted;

    std::string palette;
    // Drops the top byte: 0xff102030 becomes 10 20 30.
    for (const std::uint32_t color : colors) palette += big_endian(color).substr(1);

    std::string rows;
    for (int y = 0; y < screen_height * zoom; ++y) {
        rows += '\0';  // no filter
        // The division repeats rows: at zoom 3, y = 3, 4 and 5 all show row 1 of the page.
        for (const std::uint8_t index : page.subspan(y / zoom * screen_width, screen_width)) {
            rows.append(zoom, static_cast<char>(index));
        }
    }
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("PLTE", palette) +
           chunk("IDAT", stored_stream(rows)) + chunk("IEND", "");
}

}  // namespace keldrave::test
