// write_seeds TARGET FOLDER: writes the inputs that a fuzz target starts from.

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "gamebuilder/music.h"
#include "sample/sample_game.h"
#include "support/crowded_game.h"
#include "support/dice.h"
#include "support/scenario.h"

using namespace keldrave;
using namespace keldrave::builder;
using namespace keldrave::fuzz;

namespace {

using Seeds = std::vector<Bytes>;

// Each opening once, and the first few editions among them.
template <const Recipe& recipe>
Seeds scenarios() {
    Seeds seeds;
    // The dice start from a fixed number, so that the draws do not depend on when the program
    // runs.
    Dice dice(1);
    for (int n = 0; n < opening_count; ++n) {
        Scenario scenario = random_scenario(recipe, dice);
        // Edition and opening rise together. The targets take remainders of the edition, so seed 4
        // has the fifth opening and, in the save target, save 4 % 3 = 1, the one made after the
        // teleport.
        scenario.edition = n;
        scenario.opening = n;
        // A quarter of the patches stays, rounded down: 7 leave 1, and 3 or fewer leave none. The
        // seeds are thus closer to sound data than a random scenario is.
        scenario.patches.resize(scenario.patches.size() / 4);
        const std::vector<std::uint8_t> bytes = scenario_bytes(scenario);
        seeds.emplace_back(bytes.begin(), bytes.end());
    }
    return seeds;
}

// Three archives: a small one of three lumps, the crowded game's scripts, which are an archive in
// themselves, and one made by hand. The last has two names that differ only in case and one that
// points to the folder above.
Seeds archives() {
    const Lumps game = crowded_game().lumps();
    Lumps described;
    for (const char* name : {"archinym.lmp", "browse.txt", "game.gen"})
        described[name] = game.at(name);
    return {archive_of(described), game.at("game.ksp"),
            archive_entry("A", "1") + archive_entry("a", "22") + archive_entry("../b", "333")};
}

Seeds songs() {
    Bam jumps;
    // Labels, a call with its way back and a repeat in one short song, so that the converter meets
    // jumps from the first input on.
    jumps.label(1).note_on(0, 60).wait(3).note_off(0).back().label(0).repeat(0, 2).call(1).end();
    Seeds seeds = {jumps.bytes(), crowded_game().song(0).content};
    for (const auto& [id, song] : sample::sample_game().songs) {
        // Songs in other formats are left out, since the target reads its input as BAM first of
        // all.
        if (song.extension == "bam") seeds.push_back(song.content);
    }
    return seeds;
}

// Bytes at random, which the target reads as the choices that make its scripts: each seed starts
// differently, and so lays out different nodes.
Seeds layouts() {
    Seeds seeds;
    Dice dice(1);
    for (int n = 0; n < 16; ++n) {
        // The length varies but is at least 64 bytes. Choices answers 0 once its bytes run out, so
        // a very short seed would give mostly the first choice.
        Bytes bytes(64 + dice.below(512), '\0');
        for (char& byte : bytes) byte = static_cast<char>(dice.below(256));
        seeds.push_back(bytes);
    }
    return seeds;
}

}  // namespace

int main(int argc, char** argv) {
    // The table holds functions and not their results, so only the seeds of the chosen target are
    // made.
    const std::map<std::string, Seeds (*)()> targets = {{"archive", archives},
                                                        {"game", scenarios<game_recipe>},
                                                        {"script", scenarios<script_recipe>},
                                                        {"stepper", layouts},
                                                        {"save", scenarios<save_recipe>},
                                                        {"song", songs}};
    if (argc != 3 || !targets.contains(argv[1])) {
        fmt::print(stderr, "usage: write_seeds archive|game|script|stepper|save|song FOLDER\n");
        return 2;
    }
    for (int n = 0; const Bytes& seed : targets.at(argv[1])()) {
        // Numbers are padded to two digits, from seed-00 on, which keeps up to a hundred files in
        // order by name.
        write_file(fmt::format("{}/seed-{:02}", argv[2], n++), seed);
    }
}
