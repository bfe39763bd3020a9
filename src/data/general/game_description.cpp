/*
 * Reads the description lump's lines in turn from one open file, with a caller's text for an empty
 * title.
 */
#include "data/general/game_description.h"

#include "core/files/fields.h"
#include "core/files/game_paths.h"

namespace keldrave {

GameDescription read_game_description(const Path& file) {
    BinaryFile lump(file);
    // The braces evaluate left to right, so the title is read first.
    return {.title = read_byte_string(lump, description_line_length),
            .about = read_byte_string(lump, description_line_length)};
}

std::string read_game_title(std::string_view fallback) {
    const std::string title = read_game_description(work_file(description_lump)).title;
    return title.empty() ? std::string(fallback) : title;
}

}  // namespace keldrave
