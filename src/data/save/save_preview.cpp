/*
 * Builds what is shown of a save slot from its decoded game: the active party's pictures, the
 * leader, the time and the map. The version is checked first, so an unused slot is not decoded.
 */
#include "data/save/save_preview.h"

#include "data/save/save_file.h"
#include "data/text/names.h"
#include "data/text/play_time.h"

namespace keldrave {
namespace {

std::string shown_name(const std::string& saved_name) {
    std::string name = saved_name.substr(0, max_hero_name_length);
    // Runs after the cut, so the removed characters still count towards the length limit.
    std::erase(name, '\xFF');
    return name;
}

}  // namespace

std::optional<SavePreview> read_save_preview(int slot) {
    const auto game = save_slot_used(slot) ? read_save_slot(slot) : std::nullopt;
    if (!game) return std::nullopt;

    SavePreview preview;
    for (PartySlot hero = 0; hero < active_party_size; ++hero) {
        // Empty slots are skipped because their tables keep old values.
        if (game->party[hero] <= 0) continue;
        const StatBlock& stats = game->party_stats[hero];
        preview.heroes[hero] = {stats[HeroValue::battle_picture], stats[HeroValue::battle_palette]};
        // The first filled slot leads: with slot 0 empty and slot 1 filled, it is slot 1.
        if (!preview.leader) {
            preview.leader = {shown_name(game->hero_names[hero]), stats[HeroValue::level]};
        }
    }
    preview.play_time = play_time_text(game->gen[Gen::play_days], game->gen[Gen::play_hours],
                                       game->gen[Gen::play_minutes]);
    preview.map_name = read_map_name(game->map);
    return preview;
}

}  // namespace keldrave
