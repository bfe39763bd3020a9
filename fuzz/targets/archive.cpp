// Any bytes as a lump archive: described as the browser does, searched, and unpacked.

#include <cstddef>
#include <cstdint>

#include "core/files/game_paths.h"
#include "core/files/lump_archive.h"
#include "core/files/temp_folder.h"
#include "support/sandbox.h"
#include "world/browser/entries.h"

using namespace keldrave;
using namespace keldrave::fuzz;

namespace {

namespace fs = std::filesystem;

// The last lump may claim as many bytes as the whole archive has, and is filled up with zeros.
void check_unpacked(const Path& folder, std::size_t archive_size) {
    std::uintmax_t total = 0;
    for (const fs::directory_entry& lump : fs::directory_iterator(folder))
        total += lump.file_size();
    if (total > 2 * archive_size) report_finding("far more was unpacked than the archive holds");
    if (std::distance(fs::directory_iterator(temp_dir), {}) != 1) {
        report_finding("a lump was unpacked beside its folder");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Sandbox sandbox;
    const TemporaryFolder temporary_folder;
    put_file("game.rpg", {data, size});

    const Path lumps = temp_file("lumps");
    fs::create_directory(lumps);
    extract_lumps("game.rpg", lumps);
    if (has_lump("game.rpg", "*.g?n")) extract_lumps_matching("game.rpg", "*.g?n", lumps);
    check_unpacked(lumps, size);

    list_browse_entries({.folder = (fs::current_path() / "").string(), .mask = "*.rpg"}, [] {});
    return 0;
}
