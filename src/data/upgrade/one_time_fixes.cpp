#include "data/upgrade/one_time_fixes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/numbers.h"
#include "core/base/word_arrays.h"
#include "core/files/files.h"
#include "core/files/fix_bits.h"
#include "core/files/letter_case.h"
#include "data/combat/attacks.h"
#include "data/combat/stats.h"
#include "data/general/general_data.h"
#include "data/map/doors.h"
#include "data/map/map_lumps.h"
#include "data/upgrade/lump_copy.h"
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

// Records that the lump lacks read as zeros, which have none.
bool any_hero_has_hand_points() {
    const RecordRange heroes = hero_records();
    const int count = larger(heroes.last + 1, 0);
    const int size = heroes.words * bytes_per_word;
    const LumpCopy lump(heroes.file, std::int64_t{count} * size);
    std::vector<int> hero(heroes.words);
    const int held = lump.records_held(count, size);
    for (int n = 0; n < held; ++n) {
        lump.read_record(n, hero);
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

// The same as save_attack_data, on lumps in memory.
void save_attack(const AttackData& attack, int n, const AttackRecordWords& layout, LumpCopy& base,
                 LumpCopy& extension) {
    std::vector<int> words(layout.buffer);
    const std::span<int> base_words = std::span(words).first(attack_record_words);
    const std::span<int> extension_words =
        std::span(words).subspan(attack_record_words, layout.saved_extension);
    base.read_record(n, base_words);
    extension.read_record(n, extension_words);
    encode_attack(attack, words);
    base.write_record(n, base_words);
    extension.write_record(n, extension_words);
}

// Stunning used to cancel the target's attack without being asked to. The attacks are read as
// load_attack_data reads them, with its reports of a missing lump; one that the lump of their
// first words lacks reads as zeros, and stuns nobody. Past that lump's end, only the reports are
// left to make.
void mark_stun_attacks() {
    const AttackRecordWords layout = attack_record_layout();
    const int count = gen[Gen::last_attack] + 1;
    const int extension_words = larger(layout.loaded_extension, layout.saved_extension);
    LumpCopy base(attack_file(), std::int64_t{count} * attack_record_words * bytes_per_word);
    LumpCopy extension(attack_extension_file(),
                       std::int64_t{count} * extension_words * bytes_per_word);
    const int looked_at = base.logs_reads() || extension.logs_reads()
                              ? count
                              : base.records_held(count, attack_record_words * bytes_per_word);
    std::vector<int> words(layout.buffer);
    for (int n = 0; n < looked_at; ++n) {
        std::ranges::fill(words, 0);
        const bool whole = base.load_record(words, attack_record_words, n);
        extension.load_record(std::span(words).subspan(attack_record_words),
                              layout.loaded_extension, n);
        if (!whole) continue;
        AttackData attack = decode_attack(words);
        if (!stuns(attack)) continue;
        attack.set(AttackFlag::cancels_target_attack);
        save_attack(attack, n, layout, base, extension);
    }
    base.store();
    extension.store();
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

// Which names a folder holds, listed once for a long run of look-ups. A name that it lacks cannot
// be opened; one that it has may still fail to be.
class ListedFolders {
public:
    bool may_hold(const Path& file) {
        const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
        auto listed = folders_.find(folder);
        if (listed == folders_.end()) {
            listed = folders_.emplace(folder, FolderSpellings(resolve_case(folder))).first;
        }
        return listed->second.contains(file.filename().string());
    }

private:
    std::map<Path, FolderSpellings> folders_;
};

// The game's count of maps may be far more than it has files for, and a map without its file is
// only logged.
void disable_blank_door_links() {
    ListedFolders folders;
    for (int map = 0; map <= gen[Gen::last_map]; ++map) {
        const Path file = get_map_lump_name(map, MapLump::door_links);
        if (!folders.may_hold(file)) {
            log_unloadable_door_links(file);
            continue;
        }
        DoorLinks links;
        if (!LoadDoorLinks(file, links)) continue;
        disable_blank_links(links);
        SaveDoorLinks(file, links, /*with_header=*/true);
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
