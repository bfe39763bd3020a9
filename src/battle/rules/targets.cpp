/*
 * Works out whom an attack can reach and whom it will hit. The work is done on sets with one bit
 * per combatant: targets_of_class gives the broad group, valid_targets removes those who are
 * barred, and chosen_targets narrows the rest to all of them or to one. auto_target stores the
 * result as the attacker's target list, while move_target_cursor lets a player choose among the
 * cursor's valid targets. Some preferences draw random numbers, so asking twice can give different
 * answers.
 */
#include "battle/rules/targets.h"

#include <cmath>
#include <limits>

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "party/roster.h"

namespace keldrave {
namespace {

using Score = std::int64_t;
// As a limit it shuts out no practical score, since lowest_scoring skips only those that reach it.
constexpr Score any_score = std::numeric_limits<Score>::max();

template <typename Test>
CombatantSet combatants_where(Test test) {
    CombatantSet set;
    for (CombatantId id = 0; id < combatant_count; ++id) set[id] = test(id);
    return set;
}

// No combatant gives the empty set, so an attacker that remembers nobody simply finds no target.
CombatantSet only(std::optional<CombatantId> id) {
    return id ? CombatantSet().set(*id) : CombatantSet();
}

// Visibility is required except for `self`, for `dead_allies` and for a hero's `allies_with_dead`,
// because the dead may no longer be shown. For an enemy, `dead_allies` is always empty, as
// `party_members` holds heroes only.
CombatantSet targets_of_class(const BattleState& battle, CombatantId attacker, TargetClass kind) {
    const CombatantSet visible =
        combatants_where([&](CombatantId id) { return battle.sprites[id].visible; });
    const CombatantSet allies = combatants_where(is_hero(attacker) ? is_hero : is_enemy);
    // The test for a hero comes first, so holds_hero is asked only about party slots. Empty slots
    // drop out.
    const CombatantSet party_members =
        combatants_where([](CombatantId id) { return is_hero(id) && holds_hero(id); });
    const CombatantSet dead =
        combatants_where([&](CombatantId id) { return battle.combatants[id].is_dead(); });
    const TargetMemory& memory = battle.combatants[attacker].memory;

    switch (kind) {
        case TargetClass::foes: return visible & ~allies;
        case TargetClass::allies: return visible & allies;
        case TargetClass::self: return only(attacker);
        case TargetClass::everyone: return visible;
        case TargetClass::allies_with_dead:
            return is_hero(attacker) ? party_members : visible & allies;
        case TargetClass::allies_but_self: return visible & allies & ~only(attacker);
        case TargetClass::last_damager: return visible & only(memory.last_damager);
        case TargetClass::all_damagers: return visible & memory.damagers;
        case TargetClass::previous_targets: return visible & memory.targeted;
        case TargetClass::remembered_targets: return visible & memory.remembered;
        case TargetClass::dead_allies: return allies & party_members & dead;
    }
    return {};
}

// The flags are numbered within each side, so an enemy's position is counted from `first_enemy`:
// the third enemy uses index 2.
bool spares(const AttackData& attack, CombatantId id) {
    return is_hero(id) ? attack.has(AttackFlagRun::cannot_target_hero, id)
                       : attack.has(AttackFlagRun::cannot_target_enemy, id - first_enemy);
}

// Only scores below `limit` count, and a tie goes to the lowest number.
template <typename Scoring>
std::optional<CombatantId> lowest_scoring(CombatantSet set, Score limit, Scoring score_of) {
    std::optional<CombatantId> best;
    for (const CombatantId id : list_of(set)) {
        const Score score = score_of(id);
        // The limit sinks to the best score so far, and an equal score is skipped. With scores 5,
        // 3 and 3 the second combatant wins.
        if (score >= limit) continue;
        limit = score;
        best = id;
    }
    return best;
}

// Negative scores do not count.
template <typename Scoring>
std::optional<CombatantId> highest_scoring(CombatantSet set, Scoring score_of) {
    // The highest score becomes the lowest by changing its sign. A score of 0 stays below the
    // limit of 1, while -1 turns into 1 and is refused. The wider type is needed because
    // share_of_maximum can return the lowest int, whose negation does not fit an int.
    return lowest_scoring(set, 1, [&](CombatantId id) { return -Score{score_of(id)}; });
}

// Draws from all combatants until one is in the set, so the number of random numbers used varies.
// The bound ends the search when the set is empty; pick_target then falls back on first_among.
std::optional<CombatantId> random_among(CombatantSet set) {
    constexpr int max_draws = 1000;
    for (int draw = 0; draw < max_draws; ++draw) {
        const CombatantId id = random_below(combatant_count);
        if (set[id]) return id;
    }
    return std::nullopt;
}

// Shares are in hundredths of a percent, so 2,500 is a quarter.
constexpr int whole_share = 10'000;

// The stat as a share of its maximum, and lower than any share when it has no maximum.
int share_of_maximum(const BattleStats& stats, int stat) {
    // Besides avoiding a division by zero, this makes such a combatant the first choice for
    // `weakest_percent` and rules it out for `strongest_percent`.
    if (stats.maximum[stat] == 0) return std::numeric_limits<int>::min();
    // Rounded down first: 1 of 3 gives 3,333, and 50 of 200 gives 2,500.
    return round_half_even(
        std::floor(double{whole_share} / stats.maximum[stat] * stats.current[stat]));
}

// An attack that leaves the choice to its attacker gives heroes the first valid target and enemies
// a random one.
TargetPreference preference_of(CombatantId attacker, const AttackData& attack) {
    if (attack.target_preference != TargetPreference::by_attacker) return attack.target_preference;
    return is_hero(attacker) ? TargetPreference::first : TargetPreference::random;
}

std::optional<CombatantId> preferred_target(const BattleState& battle, CombatantSet valid,
                                            CombatantId attacker, const AttackData& attack) {
    // Compared with squared distances, so anything from about 447 units away does not count as
    // closest.
    constexpr Score too_far = 200'000;

    // `preference_stat` is the stat's number plus one, and 0 means that the attack's own target
    // stat is used: 1 selects stat 0. The clamp keeps the index inside the stat arrays.
    const int stat =
        clamp(attack.preference_stat != 0 ? attack.preference_stat - 1 : attack.target_stat, 0,
              battle_stat_count - 1);
    const auto distance = [&](CombatantId id) {
        return target_distance_sq(battle.sprites[attacker], battle.sprites[id]);
    };
    const auto value = [&](CombatantId id) { return battle.combatants[id].stats.current[stat]; };
    const auto share = [&](CombatantId id) {
        return share_of_maximum(battle.combatants[id].stats, stat);
    };
    // A hero's attack on everyone starts its search at the enemies, as the heroes have the lower
    // numbers and would otherwise come first.
    const bool enemies_first = attack.target_class == TargetClass::everyone && is_hero(attacker);

    switch (preference_of(attacker, attack)) {
        case TargetPreference::first: return first_among(valid, enemies_first ? first_enemy : 0);
        case TargetPreference::closest: return lowest_scoring(valid, too_far, distance);
        case TargetPreference::farthest: return highest_scoring(valid, distance);
        case TargetPreference::random: return random_among(valid);
        // Values of 32,767 and above do not count as weakest. If nobody qualifies, pick_target
        // takes the first valid target instead.
        case TargetPreference::weakest: return lowest_scoring(valid, INT16_MAX, value);
        case TargetPreference::strongest: return highest_scoring(valid, value);
        case TargetPreference::weakest_percent:
            // One above the whole, so that a combatant at its full maximum still counts.
            return lowest_scoring(valid, whole_share + 1, share);
        case TargetPreference::strongest_percent: return highest_scoring(valid, share);
        default: return std::nullopt;
    }
}

CombatantSet chosen_targets(const BattleState& battle, CombatantId attacker,
                            const AttackData& attack) {
    constexpr int spread_chance = 33;

    const CombatantSet valid = valid_targets(battle, attacker, attack);
    switch (attack.target_setting) {
        case TargetSetting::all: return valid;
        case TargetSetting::first: return only(first_among(valid));
        case TargetSetting::one_or_all:
            // Drawn before any preference is looked at, and even when there is only one valid
            // target. If it fails, the attack goes on as one with a single target.
            if (random_chance(spread_chance)) return valid;
            [[fallthrough]];
        case TargetSetting::one:
        // Both settings go by the attack's preference, so `random` here does not by itself mean a
        // random draw.
        case TargetSetting::random: return only(pick_target(battle, valid, attacker, attack));
    }
    return {};
}

}  // namespace

CombatantSet valid_targets(const BattleState& battle, CombatantId attacker,
                           const AttackData& attack) {
    // Which flag hides a combatant depends on the attacker's side, so an enemy can be hidden from
    // heroes and still be reached by its allies.
    const EnemyFlag hidden =
        is_hero(attacker) ? EnemyFlag::hidden_from_heroes : EnemyFlag::hidden_from_enemies;
    const CombatantSet barred = combatants_where(
        [&](CombatantId id) { return spares(attack, id) || battle.combatants[id].has(hidden); });
    return targets_of_class(battle, attacker, attack.target_class) & ~barred;
}

int count_valid_targets(CombatantSet valid) {
    return static_cast<int>(valid.count());
}

bool reaches_the_dead(const AttackData& attack) {
    return attack.target_class == TargetClass::allies_with_dead ||
           attack.target_class == TargetClass::dead_allies;
}

// For enemies the answer is no even with such a class, in line with targets_of_class, which gives
// them no dead allies beyond those still visible.
bool keeps_dead_targets(CombatantId attacker, const AttackData& attack) {
    return is_hero(attacker) && reaches_the_dead(attack);
}

// A preference can turn down every valid target, for instance when all are too far away, so the
// first valid one stands in for it.
std::optional<CombatantId> pick_target(const BattleState& battle, CombatantSet valid,
                                       CombatantId attacker, const AttackData& attack) {
    const std::optional<CombatantId> preferred = preferred_target(battle, valid, attacker, attack);
    return preferred ? preferred : first_among(valid);
}

// Replaces the attacker's whole list, which becomes empty when nobody is valid.
void auto_target(BattleState& battle, CombatantId attacker, const AttackData& attack) {
    battle.target_lists[attacker] = list_of(chosen_targets(battle, attacker, attack));
}

// Height is compared at the bottom edges, so a tall and a short sprite on the same ground are
// level. Offsets of 3 and 4 give 25; the root is not needed for comparing, but limits must be
// squared too.
std::int64_t target_distance_sq(const BattleSprite& a, const BattleSprite& b) {
    const std::int64_t dx = a.center().x - b.center().x;
    const std::int64_t dy = a.bottom() - b.bottom();
    return dx * dx + dy * dy;
}

// Combatants below `first` are not considered, and the search does not wrap round to them.
std::optional<CombatantId> first_among(CombatantSet set, CombatantId first) {
    for (CombatantId id = first; id < combatant_count; ++id) {
        if (set[id]) return id;
    }
    return std::nullopt;
}

void move_target_cursor(BattleState& battle, CursorAxis axis, int direction) {
    TargetCursor& cursor = battle.target_cursor;
    // How far a combatant lies ahead of the cursor in the chosen direction. From x 200 with
    // direction -1, one at 150 leads by 50 and one at 260 by -60. The other axis plays no part.
    const auto lead = [&](CombatantId id) {
        const Point from = battle.sprites[cursor.position].position;
        const Point to = battle.sprites[id].position;
        return (axis == CursorAxis::vertical ? to.y - from.y : to.x - from.x) * direction;
    };
    // Zero is left out, which excludes the cursor's own target and any level with it.
    const CombatantSet ahead = combatants_where([&](CombatantId id) { return lead(id) > 0; });

    if (const auto nearest = lowest_scoring(cursor.valid & ahead, any_score, lead)) {
        cursor.position = *nearest;
    } else if (cursor.spread == TargetSpread::allowed) {
        // Moving on past the last target in a direction selects all valid ones, if the attack may
        // be spread. Otherwise the cursor stays where it is.
        cursor.selected = cursor.valid;
        cursor.spread = TargetSpread::all;
    }
}

}  // namespace keldrave
