/*
 * Answers questions about the screen from `scripted_window`, which holds the page last shown and
 * its colours, and leaves the search for text to `find_text` and `all_text`.
 */
#include "support/shown_frame.h"

#include <cstdlib>

#include "support/backend/scripted_window.h"
#include "support/files.h"
#include "support/png.h"

namespace keldrave::test {

int shown_pixel(int x, int y) {
    // The page is stored row by row, so (5, 2) is at 2 * screen_width + 5. An x beyond the width
    // would read from a later row.
    return scripted_window.page.at(y * screen_width + x);
}

int shown_color(int x, int y) {
    // The mask drops the top byte: 0xff102030 gives 0x102030.
    return static_cast<int>(scripted_window.colors_on_screen[shown_pixel(x, y)] & 0xffffff);
}

int frames_shown() {
    return scripted_window.frames_shown;
}

std::optional<ShownText> find_shown_text(std::string_view text) {
    return find_text(scripted_window.page, text);
}

std::optional<Point> position_of(std::string_view text) {
    const std::optional<ShownText> shown = find_shown_text(text);
    return shown ? std::optional(shown->position) : std::nullopt;
}

std::optional<int> color_of(std::string_view text) {
    const std::optional<ShownText> shown = find_shown_text(text);
    return shown ? std::optional(shown->color) : std::nullopt;
}

std::string all_shown_text() {
    return all_text(scripted_window.page);
}

void save_shown_picture(std::string_view name, int zoom) {
    const char* const folder = std::getenv("KELDRAVE_PICTURES");
    // An empty value counts as not set.
    if (folder == nullptr || *folder == '\0') return;
    put_file(std::filesystem::path(folder) / (std::string(name) + ".png"),
             png_file(scripted_window.page, scripted_window.colors_on_screen, zoom));
}

}  // namespace keldrave::test
