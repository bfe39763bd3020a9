#include "core/video/text.h"

#include <cstring>

#include "core/base/numbers.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

struct TextColors {
    int foreground = 0;
    int background = 0;
};

const Font* bound_font = &font_data;
TextColors text_colors;

// The eight bytes of one glyph row, in memory order, so that the row is drawn in one step.
using Cells = std::uint64_t;
constexpr Cells one_in_each_cell = 0x0101'0101'0101'0101;

constexpr Cells each_cell(int color) {
    return one_in_each_cell * static_cast<std::uint8_t>(color);
}

// A cell for each column of the glyph, beginning with `first_column`.
Cells glyph_columns(unsigned char code, int first_column) {
    std::array<std::uint8_t, 2 * glyph_size> columns{};
    for (int i = 0; i < words_per_glyph; ++i) {
        const int word = (*bound_font)[code * words_per_glyph + i];
        columns[2 * i] = static_cast<std::uint8_t>(word);
        columns[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    Cells cells = 0;
    std::memcpy(&cells, &columns[first_column], sizeof cells);
    return cells;
}

// Draws the part of a glyph at (x, y) that `area` covers.
inline void draw_glyph_part(unsigned char code, int x, int y, PixelArea area, VideoPage& pixels) {
    const Cells columns = glyph_columns(code, area.left - x);
    const Cells foreground = each_cell(text_colors.foreground);
    const Cells background = each_cell(text_colors.background);
    const bool see_through = text_colors.background <= 0;
    if (columns == 0 && see_through) return;

    for (int row = area.top; row <= area.bottom; ++row) {
        std::uint8_t* dest = &pixels[pixel_index(area.left, row)];
        Cells cells = background;
        if (see_through) std::memcpy(&cells, dest, area.width());
        const Cells ink = (columns >> (row - y) & one_in_each_cell) * 0xff;
        cells = (cells & ~ink) | (foreground & ink);
        std::memcpy(dest, &cells, area.width());
    }
}

// At least one pixel of the glyph lies on the page.
void draw_glyph(unsigned char code, int x, int y, VideoPage& pixels) {
    const PixelArea cell{x, y, x + glyph_size - 1, y + glyph_size - 1};
    const PixelArea visible{larger(cell.left, 0), larger(cell.top, 0),
                            smaller(cell.right, whole_screen.right),
                            smaller(cell.bottom, whole_screen.bottom)};
    // Nearly every glyph is whole, and a size known to the compiler makes those much faster.
    if (visible == cell) {
        draw_glyph_part(code, x, y, cell, pixels);
    } else {
        draw_glyph_part(code, x, y, visible, pixels);
    }
}

}  // namespace

void set_font(const Font& font) {
    bound_font = &font;
}

void set_text_color(int foreground, int background) {
    text_colors = {foreground, background};
}

void print_text(std::string_view text, int x, int y, int page) {
    VideoPage& pixels = target_page(page);
    if (y <= -glyph_size || y >= screen_height) return;
    for (const char code : text) {
        if (x >= screen_width) return;
        if (x > -glyph_size) draw_glyph(code, x, y, pixels);
        x += glyph_size;
    }
}

void print_text_outlined(std::string_view text, int x, int y, int color, int page) {
    const auto print_shifted = [&](int right, int down) {
        print_text(text, saturating_add(x, right), saturating_add(y, down), page);
    };
    set_text_color(ui_colors[UiColor::outline]);
    print_shifted(0, 1);
    print_shifted(1, 0);
    print_shifted(2, 1);
    print_shifted(1, 2);
    set_text_color(color);
    print_shifted(1, 1);
}

int text_width(std::string_view text) {
    return saturate(std::ssize(text) * glyph_size);
}

int center_text_x(std::string_view text, int x) {
    const int width = text_width(text);
    return smaller(larger(saturating_sub(x, width / 2), 0), whole_screen.right - width);
}

void print_text_centered(std::string_view text, int center_x, int y, int color, int page) {
    print_text_outlined(text, center_text_x(text, center_x), y, color, page);
}

}  // namespace keldrave
