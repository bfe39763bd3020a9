#include "core/ui/load_bsave.h"

#include <algorithm>
#include <vector>

#include "core/files/array_file.h"
#include "core/ui/prompts.h"

namespace keldrave {

void load_bsave(const Path& file, std::span<int> array, std::string_view message) {
    // The array may be the font that the prompt is written in, so it changes only afterwards.
    std::vector<int> loaded(array.begin(), array.end());
    if (read_bsave(file, loaded) != ArrayFileState::good) fatal_error_prompt(message);
    std::ranges::copy(loaded, array.begin());
}

}  // namespace keldrave
