// What the maps' files write their people and scenes with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamebuilder/commands.h"
#include "sample/art/palette.h"
#include "sample/parts.h"

namespace keldrave::sample {

struct Speaker {
    // A box at the bottom of the screen that just holds the text, with the deeds of `box`.
    Box operator()(std::string_view text, Box box = {}) const;

    std::string_view name;
    BoxStyle style = BoxStyle::villager;
};

constexpr Speaker narrator = {"", BoxStyle::plain};
constexpr Speaker wren = {"Wren", BoxStyle::wren};
constexpr Speaker puddock = {"Puddock", BoxStyle::puddock};
constexpr Speaker gran = {"Gran"};
constexpr Speaker moth = {"Great Moth", BoxStyle::moth};

// Adds boxes that follow each other, and returns the number of the first.
int talk(GameBuilder& game, std::vector<Box> boxes);

struct Reply {
    int tag;  // a condition
    int box;
};

// A box that stands for the first of the replies whose condition holds, or else for `otherwise`.
int first_of(GameBuilder& game, const std::vector<Reply>& replies, int otherwise);

// In a script: shows the box and waits until the talk is over.
Expr show(int box);

// In a script: waits for the map's name to go, which would be drawn over a text box.
Expr wait_for_map_name();

// In a script: glides the camera to the tile and waits until it is there.
Expr look_at(Xy tile);
Expr look_at_party();

// Something to read in the scenery.
void add_notice(Map& map, Xy position, int box);

void add_chest(GameBuilder& game, Map& map, Xy position, int item, int opened_tag);

// A door, and the one of the same number on another map that it leads to.
void add_door(Map& map, int door, Xy position, int to_map, int needs_tag = 0);

}  // namespace keldrave::sample
