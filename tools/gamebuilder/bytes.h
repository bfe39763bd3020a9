// Runs of bytes and how numbers and texts are laid out in them. All numbers are little-endian.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace keldrave::builder {

using Bytes = std::string;

// The low 8, 16 or 32 bits of each value.
Bytes pack_bytes(std::initializer_list<int> values);
Bytes pack_words(std::initializer_list<int> values);
Bytes pack_longs(std::initializer_list<int> values);

// Cut to `size`, or filled up to it with zeros.
Bytes padded(std::string_view content, std::size_t size);

// A description that the file formats cannot hold is a mistake in the test or the sample, so this
// throws std::invalid_argument unless `holds`.
void require(bool holds, std::string_view complaint);

}  // namespace keldrave::builder
