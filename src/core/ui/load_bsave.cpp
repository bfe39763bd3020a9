#include "core/ui/load_bsave.h"

#include "core/files/array_file.h"
#include "core/ui/prompts.h"

namespace keldrave {

void load_bsave(const Path& file, std::span<int> array, std::string_view message) {
    if (read_bsave(file, array) != ArrayFileState::good) fatal_error_prompt(message);
}

}  // namespace keldrave
