#include "core/input/text_window.h"

#include <algorithm>
#include <vector>

#include "core/backend/window.h"
#include "core/video/text.h"

namespace keldrave {
namespace {

// The glyphs are stretched to twice their height.
constexpr int line_height = 2 * glyph_size;

// The window shows every colour but 0 as white.
constexpr int ink = 1;

// The window is two pages wide, so a line is drawn in halves.
void draw_line(std::string_view line, int top, std::span<std::uint8_t> window) {
    for (int left = 0; left < text_window_width; left += screen_width) {
        clear_page(draw_page);
        print_text(line, -left, 0);
        for (int y = 0; y < line_height; ++y) {
            std::copy_n(&video_pages[draw_page][pixel_index(0, y / 2)], screen_width,
                        &window[(top + y) * text_window_width + left]);
        }
    }
}

}  // namespace

void show_text_in_window(std::string_view text) {
    load_default_font(font_data);
    set_font(font_data);
    set_text_color(ink);

    std::vector<std::uint8_t> window(std::size_t{text_window_width} * text_window_height);
    for (int top = 0; top < text_window_height && !text.empty(); top += line_height) {
        draw_line(text.substr(0, text.find_first_of("\r\n")), top, window);
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    }
    show_text_window(window);
}

}  // namespace keldrave
