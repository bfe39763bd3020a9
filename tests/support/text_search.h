// Finds text in a picture by the glyphs of font_data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/backend/display.h"
#include "core/base/geometry.h"

namespace keldrave::test {

struct ShownText {
    Point position;  // of the first character's top left corner
    int color = 0;   // of the first character
};

// Looks anywhere and in any colour; the topmost match is given. Blanks at either end of the text
// are ignored. Text is not found where it is partly covered, or where the background within a
// character's cell has the character's own colour.
std::optional<ShownText> find_text(PicturePixels picture, std::string_view text);

// Every run of text that can be made out, one to a line.
std::string all_text(PicturePixels picture);

}  // namespace keldrave::test
