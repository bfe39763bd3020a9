/*
 * Compares a name with a mask in one loop without recursion, going back to the latest star when a
 * later character fails. The two public functions differ in letter case, in the shortest run that
 * a star may take, and in the one mask that each treats specially.
 */
#include "core/files/wildcards.h"

#include <optional>

#include "core/base/text.h"

namespace keldrave {
namespace {

struct Positions {
    std::size_t name = 0;
    std::size_t mask = 0;
};

bool matches(std::string_view name, std::string_view mask, std::size_t shortest_run) {
    Positions at;
    std::optional<Positions> after_star;
    while (at.name < name.size()) {
        const bool mask_left = at.mask < mask.size();
        if (mask_left && mask[at.mask] == '*') {
            if (++at.mask == mask.size()) return true;
            at.name += shortest_run;
            after_star = at;
        } else if (mask_left && (mask[at.mask] == '?' || mask[at.mask] == name[at.name])) {
            ++at.name;
            ++at.mask;
        } else if (after_star) {
            // With "a*b" and "axbyb" the star comes to take "x"; the mask then ends at "y", so the
            // star grows until it holds "xby".
            ++after_star->name;  // the latest star takes one more character
            at = *after_star;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask may stand for nothing: "ab*" matches "ab".
    return mask.find_first_not_of('*', at.mask) == std::string_view::npos;
}

}  // namespace

bool wildcard_match(std::string_view name, std::string_view mask) {
    return mask.empty() || matches(name, mask, 1);
}

bool file_mask_match(std::string_view name, std::string_view mask) {
    return mask == "*.*" || matches(lower_case(name), lower_case(mask), 0);
}

}  // namespace keldrave
