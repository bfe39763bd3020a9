/*
 * Converts sprites between their packed form and frames that can be drawn. A record from a sprite
 * file lands directly in a page's pixels, can be fetched from there by byte position, and is
 * unpacked afresh for each draw. Both draws end in one helper; the mirrored one flips the unpacked
 * frame first.
 */
#include "core/video/packed_sprite.h"

#include "core/base/numbers.h"
#include "core/files/record_buffer.h"
#include "core/video/draw.h"
#include "core/video/sprite_effects.h"

namespace keldrave {
namespace {

void draw_unpacked(const SpriteFrame& frame, const Palette16& palette, int x, int y, int page,
                   Opacity opacity) {
    // With a palette, draw_sprite always leaves value 0 see-through, so an opaque draw first lays
    // palette[0] under the whole frame.
    if (opacity == Opacity::opaque) fill_rect(x, y, frame.width, frame.height, palette[0], page);
    draw_sprite(&frame, &palette, x, y, 1, Opacity::transparent, page);
}

}  // namespace

PackedSprite make_packed_sprite(int width, int height) {
    if (!in_range(width, 1, screen_width) || !in_range(height, 1, screen_height)) return {};
    // Two pixels share a byte, rounded up: 3 by 3 is 9 pixels in 5 bytes.
    return {width, height, std::vector<std::uint8_t>((width * height + 1) / 2)};
}

void load_sprite_record(SpriteType type, int n, int page, int row) {
    bind_record_buffer(target_page(page), screen_width, sprite_format(type).record_bytes());
    load_buffer_record(sprite_file(type), n, row);
}

PackedSprite fetch_packed_sprite(int x, int y, int width, int height, int page) {
    PackedSprite sprite = make_packed_sprite(width, height);
    const VideoPage& pixels = video_pages[page];
    std::int64_t position = std::int64_t{y} * screen_width + x;
    // The bytes run on across the page's row ends, so the sprite's width plays no part in stepping
    // the position.
    for (std::uint8_t& byte : sprite.bytes) byte = entry_or(pixels, position++);
    return sprite;
}

SpriteFrame unpack_sprite(const PackedSprite& sprite) {
    const int width = sprite.width;
    const int height = sprite.height;
    SpriteFrame frame{width, height};
    frame.image.resize(static_cast<std::size_t>(width) * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Packed pixels run by column, the frame's by row. With width 2 and height 3, x 1 and
            // y 0 is pixel 3, the low half of byte 1, and goes to image[1].
            const int pixel = x * height + y;
            const std::uint8_t pair = sprite.bytes[pixel / 2];
            frame.image[y * width + x] = pixel % 2 == 0 ? pair >> 4 : pair & 0xf;
        }
    }
    return frame;
}

void draw_packed_sprite(const PackedSprite& sprite, const Palette16& palette, int x, int y,
                        int page, Opacity opacity) {
    draw_unpacked(unpack_sprite(sprite), palette, x, y, page, opacity);
}

void draw_packed_sprite_mirrored(const PackedSprite& sprite, const Palette16& palette, int x, int y,
                                 int page, Opacity opacity) {
    draw_unpacked(flip_sprite_horizontal(unpack_sprite(sprite)), palette, x, y, page, opacity);
}

}  // namespace keldrave
