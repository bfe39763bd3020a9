#include "core/video/text.h"

#include <cstring>

#include "core/base/numbers.h"
#include "core/video/pixel_runs.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

struct TextColors {
    int foreground = 0;
    int background = 0;
};

const Font* bound_font = &font_data;
TextColors text_colors;

// The glyphs of a line that lie on the page, or so near it that their outline may. Laid side by
// side, they are drawn a whole row at a time.
struct Strip {
    int left = 0;
    int width = 0;
    // A byte for each column of pixels, with the top one in bit 0.
    std::array<std::uint8_t, screen_width + 2 * glyph_size> columns;
};

Strip make_strip(std::string_view text, int x) {
    Strip strip{.left = x};
    for (const unsigned char code : text) {
        if (strip.left + strip.width >= screen_width) break;
        if (strip.left <= -2 * glyph_size) {
            strip.left += glyph_size;
            continue;
        }
        for (const int word :
             std::span(*bound_font).subspan(code * words_per_glyph, words_per_glyph)) {
            strip.columns[strip.width++] = static_cast<std::uint8_t>(word);
            strip.columns[strip.width++] = static_cast<std::uint8_t>(word >> 8);
        }
    }
    return strip;
}

// In the text colours, `shift` pixels to the right of its place.
void draw_strip(const Strip& strip, int shift, int y, VideoPage& pixels) {
    const int x = saturating_add(strip.left, shift);
    const PixelArea area{larger(x, 0), larger(y, 0),
                         smaller(saturating_add(x, strip.width - 1), whole_screen.right),
                         smaller(saturating_add(y, glyph_size - 1), whole_screen.bottom)};
    if (area.empty()) return;

    std::array<std::uint8_t, screen_width> ink;
    ink.fill(static_cast<std::uint8_t>(text_colors.foreground));
    for (int row = area.top; row <= area.bottom; ++row) {
        std::uint8_t* const dest = &pixels[pixel_index(area.left, row)];
        if (text_colors.background > 0) std::memset(dest, text_colors.background, area.width());
        overlay_row(dest, ink.data(), &strip.columns[area.left - x], area.width(), 1 << (row - y));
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
    draw_strip(make_strip(text, x), 0, y, target_page(page));
}

void print_text_outlined(std::string_view text, int x, int y, int color, int page) {
    const Strip strip = make_strip(text, x);
    const auto print_shifted = [&](int right, int down) {
        draw_strip(strip, right, saturating_add(y, down), target_page(page));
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

void print_with_ink(std::string_view text, int x, int y, Ink ink) {
    set_text_color(ink.text, ink.background);
    print_text(text, x, y);
}

void print_right_aligned(std::string_view text, int right, int y, int color) {
    print_text_outlined(text, right - text_width(text), y, color);
}

void print_caption(std::string_view text, int center_x, int y) {
    print_text_centered(text, center_x, y, ui_colors[UiColor::text]);
}

}  // namespace keldrave
