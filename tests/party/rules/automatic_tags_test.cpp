/*
 * Checks that tags tied to heroes and items follow the party, the equipment and the inventory.
 * load_tag_tables() has to run after a game is opened, since it prepares what update_party_tags()
 * uses. Tests change the party directly, and tags_on() then updates the tags and lists those that
 * are on.
 */
#include "party/rules/automatic_tags.h"

#include <gmock/gmock.h>

#include "data/general/tags.h"
#include "party/rules/inventory.h"
#include "party/rules/lineup.h"
#include "support/hero_stats.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AutomaticTags : public testing::Test {
protected:
    AutomaticTags() {
        GameBuilder game;
        game.hero(1) = {.have_tag = 10, .alive_tag = 11, .leader_tag = 12, .active_tag = 13};
        // Tags 1, 14 and 24 are set up here but must stay off, even when their hero or item is in
        // the party's hands. Party and inventory count from 1, so hero 60 is 61 there.
        game.hero(2).have_tag = 1;
        game.hero(60).have_tag = 14;
        game.item(1) = {
            .have_tag = 20, .inventory_tag = 21, .equipped_tag = 22, .active_equipped_tag = 23};
        game.item(255).have_tag = 24;
        open_game(game);
        load_tag_tables();
    }

    static std::vector<int> tags_on() {
        update_party_tags();
        std::vector<int> on;
        for (int tag = 0; tag < tag_count; ++tag) {
            if (tag_is_on(tag)) on.push_back(tag);
        }
        return on;
    }
};

TEST_F(AutomaticTags, FollowAHeroThroughTheParty) {
    fill_party_slot(2, 2);
    fill_party_slot(3, 3);
    fill_party_slot(61, 5);
    // The hero leads from slot 2 because the slots before it are empty.
    EXPECT_THAT(tags_on(), ElementsAre(10, 11, 12, 13));
    // Hero 3 now stands in front and takes the lead, and with 0 HP the hero is no longer alive.
    swap_party_slots(3, 0);
    hp(2) = 0;
    EXPECT_THAT(tags_on(), ElementsAre(10, 13));
    swap_party_slots(2, 4);
    EXPECT_THAT(tags_on(), ElementsAre(10));
    // The argument names the hero and not a slot: the hero is in slot 4 by now.
    remove_hero(2);
    EXPECT_THAT(tags_on(), IsEmpty());
}

TEST_F(AutomaticTags, FollowAnItemFromTheInventoryToItsWearer) {
    add_items(2, 1);
    add_items(256, 1);
    EXPECT_THAT(tags_on(), ElementsAre(20, 21));

    remove_items(2, 1);
    fill_party_slot(1, 0);
    equipment[0][4] = 2;
    EXPECT_THAT(tags_on(), ElementsAre(20, 22, 23));
    // The equipment moves with its wearer. In the reserve the item is still equipped, but not by
    // an active hero.
    swap_party_slots(0, 4);
    EXPECT_THAT(tags_on(), ElementsAre(20, 22));
    // The item is still in the slot's equipment, but without a hero there it does not count.
    party[4] = empty_slot;
    EXPECT_THAT(tags_on(), IsEmpty());
}

TEST_F(AutomaticTags, OfOneGameDoNotReachIntoTheNext) {
    open_game();
    load_tag_tables();
    // Tags set by hand must outlast the update. If entries of the earlier game were left, tags 10
    // and 20 would be switched off, since nobody has that hero or item.
    set_tag(10, true);
    set_tag(20, true);
    EXPECT_THAT(tags_on(), ElementsAre(10, 20));
}

}  // namespace
}  // namespace keldrave::test
