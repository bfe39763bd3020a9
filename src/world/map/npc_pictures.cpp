/*
 * Keeps two copies of each NPC definition's picture and palette, one in `looks` and one among the
 * walking pictures, and draws from whichever `npc_sprite_mode` selects. Both loaders fill both
 * copies from `npc_defs`, so the mode can change without a reload, but a changed definition shows
 * only after they are called again.
 */
#include "world/map/npc_pictures.h"

#include <array>

#include "core/video/palette16.h"
#include "core/video/sprite_cache.h"
#include "party/walking_pictures.h"
#include "world/state/npcs.h"

namespace keldrave {

NpcSpriteMode npc_sprite_mode = NpcSpriteMode::sprite_sets;

namespace {

struct NpcLook {
    SharedSprites frames;
    SharedPalette palette;
};

std::array<NpcLook, npc_def_count> looks;

// Definition 3, for example, sits three places after `first_npc_picture_place`.
int place_of(int definition) {
    return first_npc_picture_place + definition;
}

}  // namespace

void load_npc_picture(int definition) {
    const int picture = npc_defs[definition].picture;
    load_walking_picture(place_of(definition), picture);
    looks[definition].frames = load_sprite_frames(SpriteType::walkabout, picture);
}

void load_npc_palette(int definition) {
    const NPCDef& npc = npc_defs[definition];
    load_walking_palette(place_of(definition), npc.palette, npc.picture);
    looks[definition].palette = load_palette16(npc.palette, SpriteType::walkabout, npc.picture);
}

void load_npc_sprites() {
    reload_party_sprites();
    for (int definition = 0; definition < npc_def_count; ++definition) {
        load_npc_picture(definition);
        load_npc_palette(definition);
    }
}

// Drops the sprite sets alone; the packed copies stay among the walking pictures.
void release_npc_sprites() {
    looks = {};
}

void draw_npc_picture(int definition, int frame, Point corner) {
    if (npc_sprite_mode == NpcSpriteMode::packed) {
        draw_walking_picture(place_of(definition), frame, corner.x, corner.y);
        return;
    }
    const NpcLook& look = looks[definition];
    draw_sprite(sprite_frame(look.frames, frame), look.palette.get(), corner.x, corner.y);
}

}  // namespace keldrave
