/*
 * Moves heroes about in the two modes of the order screen and compares the whole line-up after
 * each exchange. Enter picks up a slot and a second Enter puts it down elsewhere, so the cursor
 * and the held slot carry over from one tap call to the next. The first four slots are the active
 * party and the reserve starts at slot 4.
 */
#include "party/screens/order_screen.h"

#include "party/screen_test.h"

namespace keldrave::test {
namespace {

class OrderScreen : public ScreenTest {
protected:
    void open(PartyOrderMode mode) {
        run([mode] { party_order_screen(mode); });
    }

    // The initials of the heroes in the first slots.
    static std::string lineup(int slots) {
        // An empty slot gives a dash, so the position in the string is the slot number: "-B-AC"
        // has Ann in slot 3.
        std::string initials;
        for (PartySlot slot = 0; slot < slots; ++slot) {
            initials += holds_hero(slot) ? hero_names[slot].front() : '-';
        }
        return initials;
    }
};

TEST_F(OrderScreen, OrderRearrangesOnlyTheActiveParty) {
    open_with_party({ann, bob, -1, -1, cy});
    // A lock does not pin a hero in this mode: Ann still leaves slot 0 below.
    set_slot_locked(0, true);
    open(PartyOrderMode::order);
    EXPECT_EQ(position_of("Ann"), (Point{149, 40}));
    EXPECT_NOT_SHOWN("Cy");

    // The two arrows make one move between them, from slot 0 to slot 3, which is the single dot in
    // the sounds.
    tap({Key::enter, Key::down, Key::left});
    EXPECT_NOT_SHOWN("Ann");
    EXPECT_EQ(ui_color_at(115, 77), 18) << "the held hero is lifted";
    EXPECT_EQ(player->pixel(145, 77), 121);
    tap(Key::enter);
    EXPECT_EQ(lineup(5), "-B-AC");
    EXPECT_SHOWN("Ann");

    // The first escape lets go of the held hero and the second closes the screen.
    tap({Key::enter, Key::escape, Key::escape});
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(sounds(), "++.++xx");
}

TEST_F(OrderScreen, TheLastActiveHeroCannotBeSentAway) {
    open_with_party({ann, -1, -1, -1, -1, bob});
    open(PartyOrderMode::team);
    tap({Key::enter, Key::down});
    player->save_picture("team");
    EXPECT_EQ(ui_color_of("-REMOVE-"), 9);
    tap({Key::down, Key::enter, Key::escape, Key::enter});
    EXPECT_THAT(ui_color_of("-REMOVE-"), blinks(5));
    tap({Key::down, Key::enter, Key::escape});
    EXPECT_EQ(lineup(6), "A----B");

    tap({Key::right, Key::enter, Key::down, Key::enter});
    EXPECT_EQ(lineup(6), "AB----");
    // With Bob active too, Ann may leave: she changes places with the empty slot 4.
    tap({Key::enter, Key::up, Key::left, Key::enter});
    EXPECT_EQ(lineup(6), "-B--A-");
}

TEST_F(OrderScreen, LockedHeroesStayOnTheirSide) {
    open_with_party({ann, bob, -1, -1, cy, dee});
    set_slot_locked(0, true);
    set_slot_locked(4, true);
    open(PartyOrderMode::team);
    EXPECT_NOT_SHOWN("Cy");
    // Both directions are tried: Ann may not go down to Dee's place, nor Dee come up to Ann's.
    tap({Key::enter, Key::down, Key::enter, Key::escape, Key::enter, Key::up, Key::enter});
    EXPECT_EQ(lineup(6), "AB--CD");
    // The refusal left Dee in hand, so one step right and Enter swaps her with Bob, who is not
    // locked.
    tap({Key::right, Key::enter});
    EXPECT_EQ(lineup(6), "AD--CB");
}

TEST_F(OrderScreen, AFullReserveScrollsAndHasNoRoomToRemoveAnyone) {
    std::vector<int> heroes(party_size, bob);
    heroes.back() = dee;
    open_with_party(heroes);
    open(PartyOrderMode::team);
    EXPECT_NOT_SHOWN("Dee");
    // Up from the active row goes to the end of the reserve, so the list has to scroll to its last
    // slot.
    tap(Key::up);
    EXPECT_EQ(position_of("Dee"), (Point{149, 171}));

    // With nobody to list, the cursor has nowhere to go.
    player.reset();
    // Minus one has every bit set, which locks every slot.
    party_lock_bits.fill(-1);
    open(PartyOrderMode::team);
    tap({Key::down, Key::enter, Key::up, Key::enter, Key::escape});
    EXPECT_TRUE(player->finished());
}

}  // namespace
}  // namespace keldrave::test
