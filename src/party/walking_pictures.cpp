/*
 * Keeps walkabout pictures packed in a storage page and draws them from there, each with the
 * palette of the same place number. Picture and palette are loaded by separate calls, so a place
 * needs both before it is drawn.
 */
#include "party/walking_pictures.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/video/packed_sprite.h"
#include "core/video/sprite_format.h"
#include "data/color/palettes.h"
#include "party/roster.h"

namespace keldrave {

std::array<Palette16, walking_picture_places> palette_slots;

namespace {

constexpr int rows_per_place = screen_height / walking_picture_places;

void blank_place(int place) {
    std::fill_n(&video_pages[walking_picture_page][pixel_index(0, place * rows_per_place)],
                rows_per_place * screen_width, 0);
}

}  // namespace

void load_walking_picture(int place, int picture) {
    load_sprite_record(SpriteType::walkabout, picture, walking_picture_page,
                       place * rows_per_place);
}

void load_walking_palette(int place, int palette, int picture) {
    palette_slots[place] = read_palette16_slot(palette, SpriteType::walkabout, picture);
}

void reload_party_sprites() {
    for (int walker = 0; walker < active_party_size; ++walker) {
        // Done even when no hero follows, so that the place keeps no picture of one who has left.
        // Its palette slot is not reset.
        blank_place(walker);
        const std::optional<PartySlot> slot = nth_active_hero_slot(walker);
        if (!slot) continue;
        const StatBlock& stats = party_stats[*slot];
        load_walking_palette(walker, stats[HeroValue::walk_palette],
                             stats[HeroValue::walk_picture]);
        load_walking_picture(walker, stats[HeroValue::walk_picture]);
    }
}

void draw_walking_picture(int place, int frame, int x, int y, int page) {
    const SpriteFormat format = sprite_format(SpriteType::walkabout);
    // Frames lie one after another from the start of the place, so the wrapped frame number times
    // the bytes of one frame gives the offset. With 8 frames, frame 9 wraps to 1 and frame -1 to
    // 7.
    const PackedSprite sprite = fetch_packed_sprite(
        floor_mod(frame, format.frames) * format.frame_bytes(), place * rows_per_place,
        format.width, format.height, walking_picture_page);
    draw_packed_sprite(sprite, palette_slots[place], x, y, page);
}

}  // namespace keldrave
