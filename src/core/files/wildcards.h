// Names and masks. In a mask "?" stands for any one character and "*" for a run of characters.
#pragma once

#include <string_view>

namespace keldrave {

// For lumps. Letter case matters, and the empty mask matches everything. A "*" stands for at least
// one character unless it ends the mask: "a*b" does not match "ab".
bool wildcard_match(std::string_view name, std::string_view mask);

// For folder listings. Letter case does not matter, a run may be empty, and "*.*" matches even a
// name without a dot.
bool file_mask_match(std::string_view name, std::string_view mask);

}  // namespace keldrave
