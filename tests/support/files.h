// Whole files and the debug log, as a test sees them.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace keldrave::test {

// The file's bytes; empty when it is missing.
std::string file_bytes(const std::filesystem::path& file);

// Creates or replaces the file, and the folders above it.
void put_file(const std::filesystem::path& file, std::string_view content);

// One byte for each value.
std::string bytes(std::initializer_list<int> values);

// A little-endian 16-bit word for each value.
std::string words(std::initializer_list<int> values);

std::string zeros(std::size_t count);

// The lines of the debug log from number `first` on, without their ends. A prefix picks the lines
// that begin with it, and is cut off.
std::vector<std::string> log_lines(std::string_view prefix = "", std::size_t first = 0);

}  // namespace keldrave::test
