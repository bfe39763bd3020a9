/*
 * Saves a video page as a BMP file, and reads the basic facts from the header of such a file. The
 * writer makes one forward pass over headers, palette and pixels, so the sizes and offsets in the
 * headers are worked out beforehand and must agree with what follows them.
 */
#include "core/video/bmp.h"

#include "core/backend/gfx.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/video/pages.h"

namespace keldrave {
namespace {

constexpr std::string_view signature = "BM";
constexpr int file_header_size = 14;
constexpr int info_header_size = 40;
// Each palette entry takes four bytes, and the pixels begin right after the last one.
constexpr int pixels_offset = file_header_size + info_header_size + 4 * palette_size;
constexpr int pixels_per_metre = 2834;

void write_headers(BinaryFile& bmp) {
    bmp.write(signature);
    write_long(bmp, pixels_offset + page_size);
    write_long(bmp, 0);  // reserved
    write_long(bmp, pixels_offset);

    write_long(bmp, info_header_size);
    write_long(bmp, screen_width);
    write_long(bmp, screen_height);
    write_word(bmp, 1);  // planes
    write_word(bmp, 8);  // bits per pixel
    write_long(bmp, 0);  // not compressed
    write_long(bmp, page_size);
    write_long(bmp, pixels_per_metre);
    write_long(bmp, pixels_per_metre);
    write_long(bmp, palette_size);  // colours used
    write_long(bmp, palette_size);  // important colours
}

}  // namespace

void save_screenshot(const Path& file, int page, const Palette& palette) {
    // A true result from the hook ends the matter, and no file is written here.
    if (gfx_screenshot_hook(file, page)) return;

    BinaryFile bmp(file, OpenMode::rewrite);
    write_headers(bmp);
    for (const int color : palette) {
        write_long(bmp, rgb(red_of(color), green_of(color), blue_of(color)));
    }
    // With a positive height in the header, BMP rows are stored from the bottom up. They get no
    // padding here, so `screen_width` has to be a multiple of 4.
    for (int y = screen_height - 1; y >= 0; --y) {
        bmp.write(std::span(video_pages[page]).subspan(pixel_index(0, y), screen_width));
    }
}

std::optional<BmpInfo> bmp_info(const Path& file) {
    BinaryFile bmp = open_for_reading(file);
    if (bmp.read_text(signature.size()) != signature) return std::nullopt;

    BmpInfo info;
    bmp.seek(file_header_size);
    bmp.skip(4);  // the size of this header
    info.width = read_long(bmp);
    info.height = read_long(bmp);
    bmp.skip(2);  // planes
    info.bits_per_pixel = read_word(bmp);
    info.compression = read_long(bmp);
    return info;
}

}  // namespace keldrave
