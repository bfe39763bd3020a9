#include "data/upgrade/one_time_fixes.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/files/files.h"
#include "core/files/fix_bits.h"
#include "core/files/records.h"
#include "data/combat/attacks.h"
#include "data/combat/stats.h"
#include "data/general/general_data.h"
#include "data/map/doors.h"
#include "data/map/map_lumps.h"
#include "data/upgrade/lump_edits.h"
#include "data/upgrade/progress.h"

namespace keldrave {
namespace {

// Two words for each of the two frames of a strike.
constexpr int hand_points_word = 297;
constexpr std::array default_hand_points = {24, 0, -20, 0};

void clear_item_costs() {
    constexpr int first_word = 53;
    constexpr int last_word = 59;
    clear_record_words(attack_extension_records(), first_word, last_word);
}

std::span<int> hand_points_of(std::span<int> hero) {
    return hero.subspan(hand_points_word, default_hand_points.size());
}

bool any_hero_has_hand_points() {
    const RecordRange heroes = hero_records();
    std::vector<int> hero(heroes.words);
    for (int n = 0; n <= heroes.last; ++n) {
        read_record(heroes.file, n, hero);
        if (std::ranges::any_of(hand_points_of(hero), [](int word) { return word != 0; })) {
            return true;
        }
    }
    return false;
}

void set_default_hand_points() {
    if (any_hero_has_hand_points()) return;
    edit_records(hero_records(), [](std::span<int> hero) {
        std::ranges::copy(default_hand_points, hand_points_of(hero).begin());
    });
}

bool stuns(const AttackData& attack) {
    const bool sets_percentage = attack.damage_type == DamageType::percent_of_maximum ||
                                 attack.damage_type == DamageType::percent_of_current;
    return attack.target_stat == to_int(Stat::stun) && !attack.has(AttackFlag::heals) &&
           (!sets_percentage || attack.extra_percent < 0);
}

// Stunning used to cancel the target's attack without being asked to.
void mark_stun_attacks() {
    for (int n = 0; n <= gen[Gen::last_attack]; ++n) {
        AttackData attack = load_attack_data(n);
        if (!stuns(attack)) continue;
        attack.set(AttackFlag::cancels_target_attack);
        save_attack_data(attack, n);
    }
}

void reset_default_dissolve() {
    gen[Gen::default_dissolve] = 0;
}

void reset_enemy_dissolves() {
    constexpr int style_word = 22;
    constexpr int time_word = 23;
    clear_record_words(enemy_records(), style_word, time_word);
}

void let_pushed_npcs_overlap() {
    set_option(GameOption::pushed_npcs_may_overlap, true);
}

void store_last_item() {
    constexpr int old_last_item = 254;
    gen[Gen::last_item] = old_last_item;
}

// An unused link used to be all zeros, which reads as a link from door 0. Those that come after the
// first unconditional link of that door can never apply.
void disable_blank_links(DoorLinks& links) {
    constexpr DoorLink blank{.source = 0};
    bool door_0_is_served = false;
    for (DoorLink& link : links) {
        if (door_0_is_served && link == blank) link.source = no_door;
        if (link.source == 0 && link.tag1 == 0 && link.tag2 == 0) door_0_is_served = true;
    }
}

void disable_blank_door_links() {
    for (int map = 0; map <= gen[Gen::last_map]; ++map) {
        const Path file = get_map_lump_name(map, MapLump::door_links);
        DoorLinks links;
        LoadDoorLinks(file, links);
        disable_blank_links(links);
        if (file_exists(file)) SaveDoorLinks(file, links, /*with_header=*/true);
    }
}

struct Fix {
    std::string_view message;
    void (*apply)();
};

// In the order of their bits. Each can be made twice without harm.
constexpr std::array<Fix, 8> fixes = {{
    {"Zero new ammunition data...", clear_item_costs},
    {"Reset hero hand points...", set_default_hand_points},
    {"Target disabling old stun attacks...", mark_stun_attacks},
    {"Initializing default enemy fade...", reset_default_dissolve},
    {"Initializing default enemy fade (per enemy)...", reset_enemy_dissolves},
    {"Enabling Simulate pushable NPC bug bitset...", let_pushed_npcs_overlap},
    {"Store max item number in GEN...", store_last_item},
    {"Disable redundant blank door links...", disable_blank_door_links},
}};

}  // namespace

void apply_one_time_fixes() {
    for (int bit = 0; bit < std::ssize(fixes); ++bit) {
        if (read_fix_bit(bit)) continue;
        upgrade_log(fixes[bit].message);
        fixes[bit].apply();
        if (save_gen()) write_fix_bit(bit, true);
    }
}

}  // namespace keldrave
