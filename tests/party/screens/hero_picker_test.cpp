/*
 * Checks that the hero picker steps over empty slots, animates the chosen hero and answers with a
 * slot, or with nothing when it is cancelled.
 */
#include "party/screens/hero_picker.h"

#include "core/input/controls.h"
#include "party/screen_test.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

class HeroPicker : public ScreenTest {
protected:
    void ask(AlwaysAsk always = AlwaysAsk::no) {
        // The screen can outlive this call, so always is captured by value.
        run([this, always] { picked = pick_party_hero("Who?", always); });
    }

    std::optional<PartySlot> picked;
};

TEST_F(HeroPicker, GoesRoundTheHeroesWhoAreThere) {
    open_with_party({-1, ann, -1, bob});
    ask();
    tap(Key::left);
    player->save_picture("hero_picker");
    EXPECT_EQ(position_of("Who?"), (Point{145, 81}));

    // The builder's frames 4 and 5 are blocks of the colours 121 and 137.
    std::vector<int> walking;
    // Each walking frame lasts two ticks for Bob, who is selected, while Ann stands still.
    for (int frame = 0; frame < 4; ++frame, player->wait_frames(1)) {
        walking.push_back(player->pixel(200, 110));
        EXPECT_EQ(player->pixel(140, 110), 121);
    }
    EXPECT_THAT(walking, ElementsAre(137, 137, 121, 121));

    tap(Key::enter);
    EXPECT_EQ(picked, 3);
    // The key that chose the hero must not act again on whatever comes next.
    EXPECT_FALSE(control_down(Control::use));
    EXPECT_EQ(sounds(), "+.");
}

TEST_F(HeroPicker, AsksAboutALoneHeroOnlyWhenItMust) {
    open_with_party({-1, -1, ann});
    ask();
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(frames_shown(), 0);

    ask(AlwaysAsk::yes);
    tap(Key::escape);
    // The first question left a 2 here, so the cancel really has cleared it.
    EXPECT_EQ(picked, std::nullopt);
    EXPECT_EQ(sounds(), "+x");
}

}  // namespace
}  // namespace keldrave::test
