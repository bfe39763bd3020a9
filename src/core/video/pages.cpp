/*
 * Holds the pages' pixels and does the groundwork for drawing: choosing a target page, copying
 * rows and cutting rectangles to the clip rectangle. The three copies share one helper, which
 * trims each copy to what both sides hold, and they leave the work page alone. Code that draws
 * gets its pixels through target_page, so that a later draw can go on in the same page.
 */
#include "core/video/pages.h"

#include <algorithm>
#include <cstring>

#include "core/base/debug_log.h"
#include "core/base/numbers.h"

namespace keldrave {
namespace {

PixelArea clip_rect = whole_screen;

// Copies as much of the rows as both sides have.
void copy_rows(std::span<const std::uint8_t> source, std::span<std::uint8_t> dest, int src_row,
               int dest_first_row, int dest_last_row) {
    const std::int64_t from = std::int64_t{src_row} * screen_width;
    const std::int64_t to = std::int64_t{dest_first_row} * screen_width;
    // A start before or past the end of either side copies nothing.
    if (!is_index(from, source) || !is_index(to, dest)) return;

    // The last row is included: rows 10..19 ask for 10 rows. A last row well before the first
    // makes the count negative, and nothing is copied.
    const std::int64_t wanted = (std::int64_t{dest_last_row} + 1) * screen_width - to;
    const auto count =
        std::min<std::int64_t>({wanted, std::ssize(source) - from, std::ssize(dest) - to});
    // Source and destination may be the same page with overlapping rows, which memcpy would not
    // allow.
    if (count > 0) std::memmove(&dest[to], &source[from], count);
}

// Only logs; the copy still goes ahead with as much as fits. The number logged is the buffer's
// last index, so an empty one gives -1.
void log_if_too_small(std::span<const std::uint8_t> buffer, std::string_view which) {
    if (buffer.size() < page_size) {
        debug_log("{} buffer too small {}", which, std::ssize(buffer) - 1);
    }
}

}  // namespace

std::array<VideoPage, page_count> video_pages;
int visible_page = 0;
int draw_page = 1;
int work_page = 0;

void reset_video_pages() {
    for (VideoPage& pixels : video_pages) pixels.fill(0);
    clip_rect = whole_screen;
    work_page = 0;
}

VideoPage& target_page(int page) {
    work_page = page;
    return video_pages[page];
}

void clear_page(int page) {
    target_page(page).fill(0);
}

void copy_page(int src_page, int dest_page, int src_row, int dest_first_row, int dest_last_row) {
    copy_rows(video_pages[src_page], video_pages[dest_page], src_row, dest_first_row,
              dest_last_row);
}

void copy_page_to_buffer(int page, std::span<std::uint8_t> buffer, int src_row, int dest_first_row,
                         int dest_last_row) {
    log_if_too_small(buffer, "page2");
    copy_rows(video_pages[page], buffer, src_row, dest_first_row, dest_last_row);
}

void copy_buffer_to_page(std::span<const std::uint8_t> buffer, int page, int src_row,
                         int dest_first_row, int dest_last_row) {
    log_if_too_small(buffer, "page1");
    copy_rows(buffer, video_pages[page], src_row, dest_first_row, dest_last_row);
}

void set_clip(int left, int top, int right, int bottom) {
    // Edges that cross are kept as they are, and clipped_area then finds every rectangle empty.
    clip_rect = {larger(left, whole_screen.left), larger(top, whole_screen.top),
                 smaller(right, whole_screen.right), smaller(bottom, whole_screen.bottom)};
}

PixelArea clipped_area(int x, int y, std::int64_t width, std::int64_t height) {
    // The far edges are worked out in 64 bits and then saturated, so a huge enlarged sprite does
    // not wrap round. With the whole screen open, x -5 and width 20 give columns 0..14.
    const PixelArea area{larger(x, clip_rect.left), larger(y, clip_rect.top),
                         smaller(saturate(x + width - 1), clip_rect.right),
                         smaller(saturate(y + height - 1), clip_rect.bottom)};
    // Any crossed edges become the default area, whose width and height are both 0, so callers
    // never see a negative size.
    return area.empty() ? PixelArea{} : area;
}

}  // namespace keldrave
