#include "core/video/text.h"

#include <algorithm>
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

// The outline reaches two columns past the glyphs on the right.
constexpr int outline_columns = 2;
constexpr int max_strip_columns = screen_width + 2 * glyph_size;
constexpr int run = 16;

// The glyphs of a line that lie on the page, or so near it that their outline may. Laid side by
// side, they are drawn a whole row at a time.
struct Strip {
    int left = 0;
    int width = 0;
    // A byte for each column of pixels, with the top one in bit 0. Empty columns lie before and
    // after them, so that the outline can be made in runs of 16 columns.
    std::array<std::uint8_t, outline_columns + max_strip_columns + outline_columns + run> padded{};

    std::uint8_t* columns() { return &padded[outline_columns]; }
    const std::uint8_t* columns() const { return &padded[outline_columns]; }
};

Strip make_strip(std::string_view text, int x) {
    Strip strip;
    // Kept apart from the strip while it grows: a write through `columns` could otherwise change
    // them, for all the compiler knows, and they would be read again after each.
    int left = x;
    int width = 0;
    std::uint8_t* const columns = strip.columns();
    for (const unsigned char code : text) {
        if (left + width >= screen_width) break;
        if (left <= -2 * glyph_size) {
            left += glyph_size;
            continue;
        }
        for (const int word :
             std::span(*bound_font).subspan(code * words_per_glyph, words_per_glyph)) {
            columns[width++] = static_cast<std::uint8_t>(word);
            columns[width++] = static_cast<std::uint8_t>(word >> 8);
        }
    }
    strip.left = left;
    strip.width = width;
    return strip;
}

// Lays `ink` over the rows of `area`, where the bit of the row is set in the column's byte of
// `shape`: the byte of the area's first column is shape[area.left - left], and row `top + r` takes
// bit r of `shape` while r is below 8 and bit r - 8 of `lower_shape` after.
void lay_ink(const std::uint8_t* shape, const std::uint8_t* lower_shape, int left, std::int64_t top,
             const PixelArea& area, VideoPage& pixels) {
    std::array<std::uint8_t, screen_width> ink;
    std::memset(ink.data(), text_colors.foreground, area.width());
    for (int row = area.top; row <= area.bottom; ++row) {
        std::uint8_t* const dest = &pixels[pixel_index(area.left, row)];
        if (text_colors.background > 0) std::memset(dest, text_colors.background, area.width());
        const auto bit = static_cast<int>(row - top);
        const std::uint8_t* const columns = bit < glyph_size ? shape : lower_shape;
        overlay_row(dest, ink.data(), &columns[area.left - left], area.width(),
                    1 << (bit % glyph_size));
    }
}

PixelArea visible_area(std::int64_t left, std::int64_t top, int width, int height) {
    const std::int64_t right = left + width - 1;
    const std::int64_t bottom = top + height - 1;
    if (right < 0 || bottom < 0 || left > whole_screen.right || top > whole_screen.bottom) {
        return {};
    }
    return {static_cast<int>(std::max<std::int64_t>(left, 0)),
            static_cast<int>(std::max<std::int64_t>(top, 0)),
            static_cast<int>(std::min<std::int64_t>(right, whole_screen.right)),
            static_cast<int>(std::min<std::int64_t>(bottom, whole_screen.bottom))};
}

// In the text colours, `shift` pixels to the right of its place.
void draw_strip(const Strip& strip, int shift, int y, VideoPage& pixels) {
    const int x = saturating_add(strip.left, shift);
    const PixelArea area{larger(x, 0), larger(y, 0),
                         smaller(saturating_add(x, strip.width - 1), whole_screen.right),
                         smaller(saturating_add(y, glyph_size - 1), whole_screen.bottom)};
    if (area.empty()) return;
    lay_ink(strip.columns(), nullptr, x, y, area, pixels);
}

// The outline is the strip laid four times in one colour: one pixel down, one right, two right and
// one down, one right and two down. It is laid in one pass of ten rows, each pixel set where any of
// the four sets it, which leaves the page as the four passes would. Each column's ten bits are held
// in two bytes.
void draw_outline(const Strip& strip, int y, VideoPage& pixels) {
    constexpr int rows = glyph_size + 2;
    const int width = strip.width + outline_columns;
    std::array<std::uint8_t, max_strip_columns + outline_columns + run> upper;
    std::array<std::uint8_t, upper.size()> lower;
    // Column c of the outline takes the bits of strip columns c, c - 1 and c - 2, which are
    // padded[c + 2], padded[c + 1] and padded[c]. Runs of a fixed 16 let the compiler make a few
    // vector instructions of each.
    for (int c = 0; c < width; c += run) {
        for (int i = c; i < c + run; ++i) {
            const std::uint8_t here = strip.padded[i + 2];
            const std::uint8_t one_left = strip.padded[i + 1];
            const std::uint8_t two_left = strip.padded[i];
            upper[i] =
                static_cast<std::uint8_t>(here << 1 | one_left | two_left << 1 | one_left << 2);
            lower[i] = static_cast<std::uint8_t>((here | two_left) >> 7 | one_left >> 6);
        }
    }
    const PixelArea area = visible_area(strip.left, y, width, rows);
    if (area.empty()) return;
    lay_ink(upper.data(), lower.data(), strip.left, y, area, pixels);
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
    VideoPage& pixels = target_page(page);
    set_text_color(ui_colors[UiColor::outline]);
    draw_outline(strip, y, pixels);
    set_text_color(color);
    draw_strip(strip, 1, saturating_add(y, 1), pixels);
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
