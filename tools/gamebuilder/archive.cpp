/*
 * Builds the bytes of lumps, archives and whole-array files in memory, and writes finished
 * contents to disk.
 */
#include "gamebuilder/archive.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace keldrave::builder {

namespace fs = std::filesystem;

Bytes archive_entry(std::string_view name, std::string_view content) {
    const int size = std::ssize(content);
    // The size has its high word first.
    return Bytes(name).append(1, '\0').append(pack_words({size >> 16, size})).append(content);
}

Bytes archive_of(const Lumps& lumps) {
    Bytes archive;
    for (const auto& [name, content] : lumps) {
        std::string capitals;
        // The unsigned type matters, since toupper is undefined for negative values other than
        // EOF.
        for (const unsigned char letter : name) capitals += static_cast<char>(std::toupper(letter));
        archive += archive_entry(capitals, content);
    }
    return archive;
}

Bytes whole_array(std::string_view data) {
    return pack_bytes({0xfd})
        .append(pack_words({0x9999, 0, static_cast<int>(data.size())}))
        .append(data);
}

void write_file(const std::string& file, std::string_view content) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing first brings out write errors that the destructor would swallow.
    if (!(out << content).flush()) throw std::runtime_error("cannot write " + file);
}

void write_lumps(const std::string& folder, const Lumps& lumps) {
    for (const auto& [name, content] : lumps)
        write_file((fs::path(folder) / name).string(), content);
}

}  // namespace keldrave::builder
