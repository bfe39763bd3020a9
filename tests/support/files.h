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

// What has been written to the debug log so far, without the line ends.
std::vector<std::string> log_lines();

}  // namespace keldrave::test
