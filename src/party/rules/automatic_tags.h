// The tags that tell which heroes are in the party and which items it owns.
#pragma once

namespace keldrave {

// Reads which tags those are, for heroes 0..59 and items 0..254. Later ones have none.
void load_tag_tables();

// For when a game is closed: its tag numbers mean nothing in the next one.
void clear_tag_tables();

void update_hero_tags();
void update_item_tags();

// Both, the heroes' first.
void update_party_tags();

}  // namespace keldrave
