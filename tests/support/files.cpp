#include "support/files.h"

#include <fstream>
#include <sstream>

namespace keldrave::test {

std::string file_bytes(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

void put_file(const std::filesystem::path& file, std::string_view content) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (const int value : values) result += static_cast<char>(value);
    return result;
}

std::string words(std::initializer_list<int> values) {
    std::string result;
    for (const int value : values) result += bytes({value, value >> 8});
    return result;
}

std::vector<std::string> log_lines() {
    std::vector<std::string> lines;
    std::ifstream log("g_debug.txt", std::ios::binary);
    for (std::string line; std::getline(log, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace keldrave::test
