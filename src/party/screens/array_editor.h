// The debug screen on which an author changes the words of a table, one at a time.
#pragma once

#include <span>
#include <string_view>

namespace keldrave {

void debug_array_editor(std::span<int> words, std::string_view caption);

}  // namespace keldrave
