/*
 * Keeps the tags as bits packed into one array, and reads signed numbers as conditions and
 * settings: the sign gives the state, the size gives the tag.
 */
#include "data/general/tags.h"

#include <cstdlib>

#include "core/base/numbers.h"

namespace keldrave {

std::array<int, tag_count / bits_per_word> tags;

bool tag_is_on(int tag) {
    return readbit(tags, 0, tag);
}

void set_tag(int tag, bool on) {
    setbit(tags, 0, tag, on);
}

void set_named_tag(int tag, bool on) {
    if (tag >= first_named_tag) set_tag(tag, on);
}

void toggle_named_tag(int tag) {
    if (tag >= first_named_tag) set_tag(tag, !tag_is_on(tag));
}

void apply_tag_setting(int setting) {
    set_named_tag(saturating_abs(setting), setting > 0);
}

bool check_tag_condition(int condition, bool fallback) {
    // The range test must precede std::abs, which is undefined for the lowest int.
    if (condition == 0 || !in_range(condition, 1 - tag_count, tag_count - 1)) return fallback;
    const int tag = std::abs(condition);
    // Tag 1 counts as off here, so 1 fails and -1 holds.
    const bool on = tag >= first_named_tag && tag_is_on(tag);
    return on == (condition > 0);
}

bool check_plain_tag_condition(int condition) {
    return condition == 0 || tag_is_on(saturating_abs(condition)) == (condition > 0);
}

}  // namespace keldrave
