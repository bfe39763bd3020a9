// The codes by which an author's text shows names and numbers that are only known in play.
//
//   ${Hn}  the name of hero n, if in the party    ${Vn}  script global n
//   ${Pn}  the name in party slot n               ${Sn}  plot string n
//   ${Cn}  the name of walker n
#pragma once

#include <string>
#include <string_view>

namespace keldrave {

// What is not a code stays as it is, and what a code expands to is never expanded again. The
// result is cut to `max_length` characters, or with 0 to the most that a plot string holds.
std::string expand_text_codes(std::string_view text, int max_length = 0);

}  // namespace keldrave
