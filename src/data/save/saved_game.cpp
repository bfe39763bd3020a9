#include "data/save/saved_game.h"

#include <algorithm>

namespace keldrave {
namespace {

struct GenRun {
    Gen first;
    Gen last;
};

// The other words keep what the game's lump says, so an author's new options reach old saves.
constexpr std::array restored_words{
    GenRun{Gen::death_script, Gen::death_script},
    GenRun{Gen::suspend_bits, Gen::play_seconds},
    GenRun{Gen::load_game_script, Gen::text_box_backdrop},
    GenRun{Gen::joystick_in_use, Gen::last_stat_cap},
};

constexpr int data_format_of_oldest_saves = 3;

}  // namespace

void capture_gen_and_tags(SavedGame& game) {
    std::copy_n(gen.begin(), game.gen.size(), game.gen.begin());
    std::copy_n(tags.begin(), game.tags.size(), game.tags.begin());
}

void restore_gen_and_tags(const SavedGame& game) {
    for (const auto [first, last] : restored_words) {
        for (int word = to_int(first); word <= to_int(last); ++word) gen[word] = game.gen[word];
    }
    if (game.version == oldest_save_version) gen[Gen::data_format] = data_format_of_oldest_saves;
    std::ranges::copy(game.tags, tags.begin());
}

}  // namespace keldrave
