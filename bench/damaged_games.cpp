#include "bench/damaged_games.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "gamebuilder/archive.h"
#include "gamebuilder/game_builder.h"

namespace keldrave::bench {
namespace {

namespace fs = std::filesystem;
using namespace builder;

constexpr int huge_count = 32767;
constexpr long long sparse_hero_bytes = 1LL << 30;
constexpr int extra_lumps = 100'000;

// The numbers of the last record of every kind that the general data counts.
constexpr int last_record_words[] = {0,  26, 27, 28, 29, 30, 31, 32, 33, 34, 35,  36,
                                     37, 38, 39, 55, 77, 79, 80, 81, 82, 97, 100, 172};

// The general data, the font and the names; every one-time fix is still to be made.
Lumps huge_count_lumps() {
    GameBuilder game;
    game.general.skips_title = false;
    for (const int word : last_record_words) game.general.words[word] = huge_count;
    const std::set<std::string> kept = {"game.gen", "game.fnt", "archinym.lmp", "binsize.bin",
                                        "palettes.bin"};
    Lumps lumps;
    for (auto& [name, content] : game.lumps()) {
        if (kept.contains(name)) lumps[name] = content;
    }
    return lumps;
}

// The lumps that the upgrade only reads: the attacks, and the door links of the first hundred maps.
void write_linked_lumps(const fs::path& folder) {
    write_lumps(folder.string(), huge_count_lumps());
    std::vector<std::string> names = {"game.dt6"};
    for (int map = 0; map < 100; ++map) names.push_back(fmt::format("game.d{:02}", map));
    for (const std::string& name : names) fs::create_symlink(name, folder / name);
}

void write_sparse_heroes(const fs::path& folder) {
    GameBuilder game;
    game.general.skips_title = false;
    game.version.fixes_done &= ~(1 << 1);  // the hand points of the heroes
    game.write_folder(folder.string());
    // Without their hand points, which the upgrade then gives them.
    fs::resize_file(folder / "game.dt0", 0);
    fs::resize_file(folder / "game.dt0", sparse_hero_bytes);
}

// A game of the last format before record sizes were stored, which the upgrade brings up to date.
Bytes many_lumps_archive() {
    GameBuilder game;
    game.version = Version::old(5);
    game.general.skips_title = false;
    Bytes archive = game.archive();
    for (int n = 0; n < extra_lumps; ++n) archive += archive_entry(fmt::format("E{}.NUL", n), "");
    return archive;
}

}  // namespace

std::string write_damaged_game(DamagedGame game) {
    switch (game) {
        case DamagedGame::huge_counts:
            if (!fs::exists("counts.rpg")) write_file("counts.rpg", archive_of(huge_count_lumps()));
            return fs::absolute("counts.rpg");
        case DamagedGame::linked_lumps:
            fs::remove_all("links");
            write_linked_lumps("links");
            return fs::absolute("links");
        case DamagedGame::sparse_heroes:
            fs::remove_all("sparse");
            write_sparse_heroes("sparse");
            return fs::absolute("sparse");
        case DamagedGame::many_lumps:
            if (!fs::exists("lumps.rpg")) write_file("lumps.rpg", many_lumps_archive());
            return fs::absolute("lumps.rpg");
    }
    throw std::logic_error("no such game");
}

}  // namespace keldrave::bench
