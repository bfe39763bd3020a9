// The 80 bits that say how a hero or an enemy takes attacks. Heroes and enemies share one string of
// bits, so a few of them mean one thing for a hero and another for an enemy.
#pragma once

#include <array>

namespace keldrave {

constexpr int element_count = 8;

// Each stands for one bit per element, from this one on.
enum class Affinity { weak = 0, strong = 8, absorbs = 16 };

enum class HeroFlag {
    named_on_joining = 24,
    renamed_from_status = 25,
    hides_empty_spell_lists = 26,
};

enum class EnemyFlag {
    harmed_by_cures = 54,
    loses_turn_without_mp = 55,
    boss = 56,
    forbids_running = 57,
    dies_without_boss = 58,
    flees_instead_of_dying = 59,
    hidden_from_enemies = 60,
    hidden_from_heroes = 61,
};

// A hero definition and an item hold only the first three words.
constexpr int hero_bit_words = 3;

struct CombatBits {
    std::array<int, 5> words{};  // 16 bits in each

    bool has(HeroFlag flag) const;
    bool has(EnemyFlag flag) const;
    bool has(Affinity affinity, int element) const;
    bool is_enemy_type(int type) const;

    CombatBits& operator|=(const CombatBits& other);
    bool operator==(const CombatBits&) const = default;
};

}  // namespace keldrave
