/*
 * Keeps a game's tags in step with its party and belongings. load_tag_tables copies the tag
 * numbers out of the hero and item definitions once, so that the updates need not load them again.
 * An update first clears the tags concerned, then walks the party's tables and sets those that
 * hold. The helpers that set tags never clear one, so a hero in two slots, or an item both carried
 * and worn, gets the tags of both.
 */
#include "party/rules/automatic_tags.h"

#include "core/base/numbers.h"
#include "data/general/general_data.h"
#include "data/general/tags.h"
#include "data/party/items.h"
#include "party/roster.h"
#include "party/rules/inventory.h"

namespace keldrave {
namespace {

// Heroes and items after these have no automatic tags.
constexpr int heroes_with_tags = 60;
constexpr int items_with_tags = 255;

std::array<HeroTags, heroes_with_tags> hero_tags;
std::array<ItemTags, items_with_tags> item_tags;

void clear_tags(std::initializer_list<int> numbers) {
    for (const int tag : numbers) set_named_tag(tag, false);
}

void set_tags_of_hero(const HeroTags& hero, PartySlot slot) {
    set_named_tag(hero.have, true);
    if (party_stats[slot].current[Stat::hp] != 0) set_named_tag(hero.alive, true);
    // A reserve hero has no rank, and an empty optional is not equal to 0, so this holds for the
    // leader alone.
    if (rank_in_active_party(hero_in_slot(slot)) == 0) set_named_tag(hero.leader, true);
    if (is_active_slot(slot)) set_named_tag(hero.in_active_party, true);
}

void set_tags_of_carried(const ItemTags& item) {
    set_named_tag(item.have, true);
    set_named_tag(item.in_inventory, true);
}

void set_tags_of_worn(const ItemTags& item, PartySlot wearer) {
    set_named_tag(item.have, true);
    set_named_tag(item.equipped, true);
    if (is_active_slot(wearer)) set_named_tag(item.equipped_by_active_hero, true);
}

}  // namespace

void load_tag_tables() {
    // Without this, a game with fewer heroes or items would keep the last rows of the game before
    // it.
    clear_tag_tables();
    // `last_hero` is itself a valid number, hence the <=. The second test ends the loop at the
    // table's size in larger games.
    for (int hero = 0; hero <= gen[Gen::last_hero] && is_index(hero, hero_tags); ++hero) {
        hero_tags[hero] = load_hero_data(hero).tags;
    }
    for (int item = 0; item <= gen[Gen::last_item] && is_index(item, item_tags); ++item) {
        item_tags[item] = loaditemdata(item).tags;
    }
}

void clear_tag_tables() {
    hero_tags = {};
    item_tags = {};
}

// One hero after the other: a tag that two of them share follows the later one alone.
void update_hero_tags() {
    for (int hero = 0; is_index(hero, hero_tags); ++hero) {
        const HeroTags& row = hero_tags[hero];
        clear_tags({row.have, row.alive, row.leader, row.in_active_party});
        for (PartySlot slot = 0; slot < party_size; ++slot) {
            if (hero_in_slot(slot) == hero) set_tags_of_hero(row, slot);
        }
    }
}

void update_item_tags() {
    // All rows are cleared before any tag is set, so a tag shared by two items stays on if either
    // is owned. Clearing row by row, as for heroes, would let the later item decide.
    for (const ItemTags& row : item_tags) {
        clear_tags({row.have, row.in_inventory, row.equipped, row.equipped_by_active_hero});
    }
    for (const InventSlot& stack : inventory) {
        if (stack.used) set_tags_of_carried(entry_or(item_tags, stack.item));
    }
    for (PartySlot slot = 0; slot < party_size; ++slot) {
        if (!holds_hero(slot)) continue;
        // Worn items are no longer in the inventory, so this pass is what gives them their `have`
        // tag. It covers default weapons too.
        for (const int item_plus_1 : equipment[slot]) {
            if (item_plus_1 > 0) set_tags_of_worn(entry_or(item_tags, item_plus_1 - 1), slot);
        }
    }
}

void update_party_tags() {
    // The order decides when a hero and an item share a tag: the item pass clears it again, so the
    // item has the last word.
    update_hero_tags();
    update_item_tags();
}

}  // namespace keldrave
