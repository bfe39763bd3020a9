// Palettes, the font, full-screen pages and sprites.

#include "gamebuilder/layout/layout.h"
#include "gamebuilder/layout/record.h"

namespace keldrave::builder {

namespace {

constexpr int first_format_with_animation = 2;
constexpr int first_format_with_palette_count = 5;

constexpr int page_width = 320;
constexpr int page_height = 200;
constexpr int page_size = page_width * page_height;

struct SpriteShape {
    int width;
    int height;
    int frames;
};

// Indexed by the number of the SpriteKind, so the rows must stay in the order of that enum. Every
// height is even, because sprite_record takes two rows at a time. A hero record is 32 * 40 / 2 * 8
// = 5120 bytes.
constexpr SpriteShape sprite_shapes[sprite_kind_count] = {
    {32, 40, 8}, {34, 34, 1}, {50, 50, 1}, {80, 80, 1}, {20, 20, 8}, {24, 24, 2}, {50, 50, 3}};

Bytes true_colors(const MasterPalette& palette) {
    Bytes record;
    // Relies on the low byte of each shifted value being kept: 0x123456 gives 0x12, 0x34 and 0x56.
    for (const int color : palette.colors) record += pack_bytes({color >> 16, color >> 8, color});
    return record;
}

Bytes six_bit_colors(const MasterPalette& palette) {
    Bytes record;
    // Each channel becomes a word from 0 to 63. It has to be read as unsigned: with a signed char
    // 200 would count as -56 and give -14, not 50.
    for (const unsigned char channel : true_colors(palette)) record += pack_words({channel / 4});
    return record;
}

Bytes ui_color_record(const MasterPalette& palette) {
    Bytes record;
    for (const int color : palette.ui_colors) record += pack_words({color});
    return record;
}

// Lays the palettes end to end, a byte for each of 16 colours, in one of two forms that the format
// chooses.
Bytes sprite_palettes(const GameBuilder& game) {
    const Bytes palettes = records_of(game.palettes, [](const SpritePalette& palette) {
        return Bytes(palette.colors.begin(), palette.colors.end());
    });
    if (game.version.format < first_format_with_palette_count) {
        // The old form has room for exactly 100 palettes of 16 bytes. The check comes before
        // padding, which would cut off palette 100 unnoticed.
        require_room(last_id(game.palettes) + 1, 100, "old sprite palettes");
        return whole_array(padded(palettes, 1600));
    }
    // The header is padded to the length of one palette, so palette n starts at 16 * (n + 1):
    // palette 3 at byte 64.
    return padded(pack_words({4444, last_id(game.palettes)}), 16) + palettes;
}

// Takes the pixels row after row, and gives four planes that each have every fourth one.
Bytes page_of(std::string_view pixels) {
    Bytes page(page_size, 0);
    char* next = page.data();
    for (int plane = 0; plane < 4; ++plane) {
        // Each plane takes 16000 bytes. Pixel 5 is the second one of plane 1 and lands at 16000 +
        // 1. The loop reads page_size pixels, so the caller has to pass at least that many.
        for (int at = plane; at < page_size; at += 4) *next++ = pixels[at];
    }
    return page;
}

Bytes tile_page(const Tileset& tileset) {
    constexpr int size = 20;
    constexpr int columns = 16;
    constexpr int count = 160;
    require_room(last_id(tileset.tiles) + 1, count, "tiles");

    Bytes sheet(page_size, 0);
    for (int n = 0; n < count; ++n) {
        // entry_of would give each missing tile the same empty grid. The lookup is done here
        // because the block's colour depends on the tile's number.
        const Grid tile =
            tileset.tiles.contains(n) ? tileset.tiles.at(n) : Grid::filled(default_tile_color(n));
        const Bytes pixels = tile.bytes(size, size);
        for (int y = 0; y < size; ++y) {
            // Tile 17 is in row 1, column 1 of the sheet, so its top left pixel is at 20 * 320 +
            // 20 = 6420. Sixteen columns and ten rows of tiles fill the page exactly.
            const int left = (n / columns * size + y) * page_width + n % columns * size;
            const int first = y * size;
            sheet.replace(left, size, pixels, first, size);
        }
    }
    return page_of(sheet);
}

Bytes animation_record(const TileAnimation& animation) {
    // Actions take words 2 to 10 and values 11 to 19. A tenth action would overwrite the first
    // value.
    require_room(animation.steps.size(), 9, "animation steps");
    Record record(40);
    record.words(0, {animation.first_tile, animation.paused_if});
    for (int i = 0; i < std::ssize(animation.steps); ++i) {
        // The enumerator's number is what the file holds, so the order of TileStep must not
        // change.
        record.words(2 + i, {animation.steps[i].action});
        record.words(11 + i, {animation.steps[i].value});
    }
    return record;
}

// Column by column, two pixels to a byte with the upper one in the high half.
Bytes sprite_record(const Sprite& sprite, SpriteShape shape) {
    require_room(sprite.frames.size(), shape.frames, "sprite frames");
    Bytes record;
    for (int n = 0; n < shape.frames; ++n) {
        // Testing for no frames first also keeps the remainder below from dividing by zero. A hero
        // with two frames shows them in turn, 0 1 0 1, through all eight.
        const Grid frame = sprite.frames.empty() ? Grid::filled(default_frame_value(n))
                                                 : sprite.frames[n % sprite.frames.size()];
        // A frame that is too large is refused, while a smaller one is filled out with its own
        // background by at.
        require_room(frame.width(), shape.width, "columns of a sprite");
        require_room(frame.height(), shape.height, "rows of a sprite");
        for (int x = 0; x < shape.width; ++x) {
            for (int y = 0; y < shape.height; y += 2)
                record += static_cast<char>(frame.at(x, y) << 4 | (frame.at(x, y + 1) & 15));
        }
    }
    return record;
}

void add_palettes(Lumps& lumps, const GameBuilder& game) {
    if (game.version.true_color) {
        lumps["palettes.bin"] =
            pack_words({4, 768}) + records_of(game.master_palettes, true_colors);
    } else {
        // Old games have a single master palette. Entry 0 is used, or the default colours if there
        // is none.
        lumps[".mas"] = whole_array(six_bit_colors(entry_of(game.master_palettes, 0)));
    }
    if (const int size = game.version.record_sizes.ui_colors; size > 0) {
        lumps["uicolors.bin"] = sized_records_of(game.master_palettes, size, ui_color_record);
    }
    lumps[".pal"] = sprite_palettes(game);
}

void add_sprites(Lumps& lumps, const GameBuilder& game) {
    for (int kind = 0; kind < sprite_kind_count; ++kind) {
        const std::string number = std::to_string(kind);
        lumps[".pt" + number] = records_of(game.sprites[kind], [&](const Sprite& sprite) {
            return sprite_record(sprite, sprite_shapes[kind]);
        });
        // Runs over the same ids as the lump above, so record n here belongs to sprite n there.
        lumps["defpal" + number + ".bin"] = records_of(
            game.sprites[kind], [](const Sprite& sprite) { return pack_words({sprite.palette}); });
    }
}

}  // namespace

void add_graphics_lumps(Lumps& lumps, const GameBuilder& game) {
    add_palettes(lumps, game);
    add_sprites(lumps, game);
    lumps[".fnt"] = whole_array(padded(game.font.empty() ? placeholder_font() : game.font, 2048));
    // bytes cuts or fills each picture to 320 x 200, which is the exact length that page_of reads.
    lumps[".mxs"] = records_of(game.backdrops, [](const Backdrop& backdrop) {
        return page_of(backdrop.picture.bytes(page_width, page_height));
    });
    lumps[".til"] = records_of(game.tilesets, tile_page);
    if (game.version.format >= first_format_with_animation) {
        // Each tile set has both animations side by side, 80 bytes in all.
        lumps[".tap"] = records_of(game.tilesets, [](const Tileset& tileset) {
            return animation_record(tileset.animations[0]) +
                   animation_record(tileset.animations[1]);
        });
    }
}

}  // namespace keldrave::builder
