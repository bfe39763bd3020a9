/*
 * Draws a small picture of the map once, then lets the loop blink a mark over it until a key is
 * pressed. The corner worked out for the picture serves both the drawing and the mark, so the two
 * stay aligned. It may lie off the screen, and the copying allows for that.
 */
#include "party/screens/minimap_screen.h"

#include <algorithm>
#include <cstddef>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/boxes.h"
#include "core/video/draw.h"
#include "core/video/ui_colors.h"
#include "data/map/minimap.h"
#include "party/menu_sounds.h"
#include "party/screens/menu_screen.h"

namespace keldrave {
namespace {

constexpr int last_closing_scancode = 99;

// A map 320 wide gives 160 - 159.5 = 0.5, which rounds to the even 0. One 400 wide gives -39.5 and
// so -40.
Point centered_corner(const Minimap& map) {
    return {round_half_even(160 - (map.width - 1) / 2.0),
            round_half_even(100 - (map.height - 1) / 2.0)};
}

// Of a map that is larger than the screen, only the middle shows.
void draw_minimap(const Minimap& map, Point corner, int page) {
    draw_framed_box_style(corner.x - 2, corner.y - 2, map.width + 5, map.height + 5, 0, page);
    const PixelArea area = clipped_area(corner.x, corner.y, map.width, map.height);
    if (area.empty()) return;

    VideoPage& pixels = target_page(page);
    for (int y = area.top; y <= area.bottom; ++y) {
        // With the corner at y -40, screen row 0 reads map row 40; the columns are shifted in the
        // same way below.
        const auto row = map.pixels.begin() + std::ptrdiff_t{y - corner.y} * map.width;
        std::copy_n(row + (area.left - corner.x), area.width(), &pixels[pixel_index(area.left, y)]);
    }
}

// Dividing as a double keeps part of a tile: half a tile at zoom 4 is 2 pixels past the corner.
int position_on_screen(int map_pixels, int corner, int zoom) {
    return round_half_even(corner + static_cast<double>(map_pixels) / tile_size * zoom);
}

ScreenStep close_on_any_key() {
    const bool closes = control_pressed(Control::use) || control_pressed(Control::cancel) ||
                        first_pressed_key(1, last_closing_scancode) != Key::none;
    return closes ? ScreenStep::leave : ScreenStep::stay;
}

}  // namespace

void minimap_screen(Point leader, const TileMap& tiles, const Tilesets& layers) {
    const Minimap map = create_minimap(tiles, layers);
    const Point corner = centered_corner(map);
    draw_minimap(map, corner, visible_page);
    play_menu_sound(MenuSound::accept);
    poll_keys();

    run_menu_screen(close_on_any_key, [&](Beat beat) {
        fill_rect(position_on_screen(leader.x, corner.x, map.zoom),
                  position_on_screen(leader.y, corner.y, map.zoom), map.zoom, map.zoom,
                  ui_colors[beat.blink == Blink::on ? UiColor::selected : UiColor::background]);
    });
    spend_all_input();
    play_menu_sound(MenuSound::cancel);
}

}  // namespace keldrave
