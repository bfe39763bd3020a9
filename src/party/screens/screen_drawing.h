// The small pieces that the party's screens are drawn from.
#pragma once

#include <string>
#include <string_view>

#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/party/party_tables.h"
#include "data/text/global_texts.h"

namespace keldrave {

// Master-palette indices. Without a background the box behind the text shows through.
struct Ink {
    int text = 0;
    int background = 0;
};

void print_with_ink(std::string_view text, int x, int y, Ink ink);

// Outlined, and ending at `right`.
void print_right_aligned(std::string_view text, int right, int y, int color);

// Outlined and centred, in the colour of plain text.
void print_caption(std::string_view text, int center_x, int y);

// "35/120", for HP or MP. Signs are dropped.
std::string points_text(PartySlot slot, Stat stat);

// "250 Gold".
std::string money_text(int amount, const BasicNames& names);

// The active hero facing the player. `step` is 0 or 1.
void draw_active_hero(PartySlot slot, int step, int x, int y);

}  // namespace keldrave
