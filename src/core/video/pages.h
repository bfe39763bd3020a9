// The four off-screen pages that everything is drawn into, and the clip rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/backend/display.h"

namespace keldrave {

constexpr int page_size = screen_width * screen_height;
constexpr int page_count = 4;

// One master-palette index for each pixel, row after row.
using VideoPage = std::array<std::uint8_t, page_size>;

constexpr int pixel_index(int x, int y) {
    return y * screen_width + x;
}

// Pages 0 and 1 take turns on the screen. Pages 2 and 3 are storage: saved screens, backdrops and
// sprite records.
extern std::array<VideoPage, page_count> video_pages;
extern int visible_page;
extern int draw_page;

// The page that drawing last targeted.
extern int work_page;

// A block of pixels with both edges included; empty when its edges have crossed.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool empty() const { return right < left || bottom < top; }
    bool operator==(const PixelArea&) const = default;
};

constexpr PixelArea whole_screen{0, 0, screen_width - 1, screen_height - 1};

// Blanks all pages, opens the clip rectangle to the whole screen and targets page 0.
void reset_video_pages();

// Makes the page the `work_page` and returns its pixels, for drawing.
VideoPage& target_page(int page);

void clear_page(int page);

// The three copies move whole rows, from `src_row` on into rows `dest_first_row..dest_last_row`.
void copy_page(int src_page, int dest_page, int src_row = 0, int dest_first_row = 0,
               int dest_last_row = screen_height - 1);
void copy_page_to_buffer(int page, std::span<std::uint8_t> buffer, int src_row = 0,
                         int dest_first_row = 0, int dest_last_row = screen_height - 1);
void copy_buffer_to_page(std::span<const std::uint8_t> buffer, int page, int src_row = 0,
                         int dest_first_row = 0, int dest_last_row = screen_height - 1);

// Rectangles, sprites and tiles stay inside the clip rectangle; single pixels and text ignore it.
// It never reaches beyond the screen.
void set_clip(int left, int top, int right, int bottom);

// The part of a rectangle that lies inside the clip rectangle.
PixelArea clipped_area(int x, int y, std::int64_t width, std::int64_t height);

}  // namespace keldrave
