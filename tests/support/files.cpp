/*
 * Moves whole files in binary, so that no line end is changed on the way, and builds or picks out
 * the strings that tests compare.
 */
#include "support/files.h"

#include <fstream>
#include <sstream>

#include "gamebuilder/bytes.h"

namespace keldrave::test {

std::string file_bytes(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

void put_file(const std::filesystem::path& file, std::string_view content) {
    // A bare file name has no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string bytes(std::initializer_list<int> values) {
    return builder::pack_bytes(values);
}

std::string words(std::initializer_list<int> values) {
    return builder::pack_words(values);
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

std::vector<std::string> log_lines(std::string_view prefix, std::size_t first) {
    std::vector<std::string> lines;
    std::ifstream log("g_debug.txt", std::ios::binary);
    std::string line;
    // Lines are numbered before the prefix picks any: with `first` at 2, the log's first two lines
    // are passed over whatever they begin with.
    for (std::size_t number = 0; std::getline(log, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (number >= first && line.starts_with(prefix))
            lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

}  // namespace keldrave::test
