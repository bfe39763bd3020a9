// The fixture of the tests that drive the party's screens and shops by keys.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/video/palette.h"
#include "core/video/ui_colors.h"
#include "gamebuilder/music.h"
#include "party/rules/inventory.h"
#include "party/rules/lineup.h"
#include "party/walking_pictures.h"
#include "support/backend/mixer.h"
#include "support/driver.h"
#include "support/hero_stats.h"
#include "support/open_audio.h"
#include "support/open_game.h"

namespace keldrave::test {

class ScreenTest : public testing::Test {
protected:
    enum { ann, bob, cy, dee };

    ScreenTest() {
        game.hero(ann).name = "Ann";
        game.hero(bob).name = "Bob";
        game.hero(cy).name = "Cy";
        game.hero(dee).name = "Dee";
        for (int id = 0; id < 3; ++id) game.sound(id) = builder::wav_sound("", builder::tone({}));
        game.general.accept_sound = 0;
        game.general.cancel_sound = 1;
        game.general.cursor_sound = 2;
    }

    // Opens the game with these heroes in the first slots, where -1 leaves a gap.
    void open_with_party(const std::vector<int>& heroes) {
        open_game(game);
        screen_faded_in = true;
        for (PartySlot slot = 0; slot < std::ssize(heroes); ++slot) {
            if (heroes[slot] >= 0) fill_party_slot(heroes[slot] + 1, slot);
        }
        reload_party_sprites();
    }

    void run(std::function<void()> screen) { player.emplace(std::move(screen)); }

    void tap(std::initializer_list<Key> keys) { player->tap(keys); }
    void tap(Key key, int times = 1) { player->tap(key, times); }

    // Since the last call: "+" for accept, "x" for cancel and "." for the cursor.
    static std::string sounds() {
        std::string marks;
        for (const int sound : sounds_started()) marks += "+x."[sound];
        mixer.sounds.clear();
        return marks;
    }

    // These two give the number of an interface colour, as in a game's list of them.
    static int ui_color_of(std::string_view text) {
        return ui_color_number(color_of(text).value_or(-1));
    }
    static int ui_color_at(int x, int y) { return ui_color_number(shown_pixel(x, y)); }

    static auto blinks(int first_phase) { return testing::AnyOf(first_phase, first_phase + 1); }

    GameBuilder game;

private:
    static int ui_color_number(int color) {
        return static_cast<int>(std::ranges::find(ui_colors, color) - ui_colors.begin());
    }

    VideoAndInput video_;
    OpenAudio audio_;

protected:
    // Last, so that a screen that is still open ends first.
    std::optional<Driver> player;
};

}  // namespace keldrave::test
