// The sample game, played from its title to its end. With KELDRAVE_PICTURES set to a folder, each
// milestone leaves a picture there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/audio/music.h"
#include "data/general/tags.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "play/adventurer.h"
#include "support/files.h"
#include "support/hero_stats.h"

namespace keldrave::test {
namespace {

using namespace sample;
using enum Direction;
using testing::ElementsAre;
using testing::HasSubstr;

// To a question in a text box.
constexpr int first_answer = 0;
// Goes through read_on() to close_box() for each box with a choice. At the toll it means refusing,
// and so a battle.
constexpr int second_answer = 1;

// The tile beside the boat. The party must stand here before board(home_mooring), which talks to
// the boat from the next tile.
constexpr builder::Xy jetty = {spot::home_mooring.x + 1, spot::home_mooring.y};

// The inventory counts items from 1, as 0 stands for an empty place, while the ids count from 0.
int held(int item) {
    return count_item_held(item + 1);
}

bool stands_at(const Adventurer& play, int map, builder::Xy tile) {
    return play.map() == map && play.tile() == Point{tile.x, tile.y};
}

void see_the_lamp_stolen(Adventurer& play) {
    play.wait_for_text("Press Enter");
    play.wait_frames(5);
    EXPECT_EQ(current_song, song_id::title);
    play.save_picture("01 title");
    play.tap(Key::enter);

    play.read_until("Look at her shine");
    play.save_picture("02 the lamp");
    // Closes just this box. read_on() would run on through the theft, and the picture of the thief
    // would come too late.
    play.close_box();
    play.wait_until([] { return tag_is_on(tag::lamp_dark); });
    play.wait_frames(20);
    play.save_picture("03 the thief");
    play.read_until("buy a boathook");
    play.save_picture("04 the errand");
    play.read_on();
    EXPECT_TRUE(stands_at(play, map_id::village, spot::start));
    EXPECT_EQ(current_song, song_id::village);
    EXPECT_EQ(held(item_id::bun), 1);
}

void expect_errand(Adventurer& play, std::string_view errand, std::string_view note) {
    play.open_from_menu("Notebook");
    play.save_picture("05 notebook");
    play.choose(errand);
    play.wait_for_text(note);
    play.read_on();
}

// A failed ASSERT leaves only the function it is in, so callers wrap the chapters that contain one
// in ASSERT_NO_FATAL_FAILURE.
void shop_at_the_inn(Adventurer& play) {
    play.go_to(spot::inn_door);
    ASSERT_EQ(play.map(), map_id::inn);
    play.go_and_use(spot::chandler, right);
    play.wait_for_box();
    play.save_picture("06 the inn");
    play.read_on();
    play.choose("Buy");
    play.choose("Boathook");
    play.save_picture("07 buying");
    play.choose("Oilskin");
    play.cancel();
    play.choose("Equip");
    play.tap(Key::space);
    play.save_picture("08 equipping");
    play.tap({Key::space, Key::down, Key::down, Key::space, Key::space});
    play.close_menus();
    // The two purchases leave 5 of the 60 gold, which the nap below uses up.
    EXPECT_EQ(gold, 60 - 35 - 20);
    // Five places of the hero in slot 0, each holding item id + 1, or 0 when nothing is worn
    // there.
    EXPECT_THAT(equipment[0], ElementsAre(item_id::boathook + 1, 0, item_id::oilskin + 1, 0, 0));

    play.go_and_use(spot::innkeeper);
    play.read_on();
    play.choose("Inn");
    play.wait_for_text("Pay");
    play.save_picture("09 a nap");
    play.use();
    play.close_menus();
    EXPECT_EQ(gold, 0);
    // The next chapter starts by walking to the village gate, so this one has to end outside the
    // inn.
    play.go_to(spot::inn_exit);
}

void fetch_puddock(Adventurer& play) {
    play.go_to(spot::village_gate);
    // Leaving by the gate puts the party on the village's own tile of the island map.
    ASSERT_TRUE(stands_at(play, map_id::island, spot::village));
    play.save_picture("10 the downs");
    play.go_and_use(spot::puddock);

    play.read_until("magic word");
    play.save_picture("11 the magic word");
    // The wrong word first: the party must stay at one hero. The party still faces Puddock
    // afterwards, so a single use key asks again.
    play.read_on(second_answer);
    EXPECT_EQ(count_active_heroes(), 1);
    play.use();
    play.read_on(first_answer);
    EXPECT_EQ(hero_in_slot(1), hero_id::puddock);
}

void win_the_sail(Adventurer& play) {
    play.go_and_use(spot::grumpcap);
    // Returns when the battle opens, so fight() can take over at once.
    play.read_on();
    play.fight("11 the sail thieves");
    play.read_on();
    ASSERT_TRUE(tag_is_on(tag::has_sail));
    // Ends beside the boat, where sail_round_the_world() expects the party.
    play.go_to(jetty);
}

void board(Adventurer& play, builder::Xy mooring) {
    play.talk_to({mooring.x, mooring.y});
    // Boarding moves the party onto the mooring tile itself. Steps taken before that would still
    // be on foot.
    play.wait_until([&] { return stands_at(play, map_id::island, mooring); });
    play.wait_frames(30);
    EXPECT_TRUE(tag_is_on(tag::sailing));
}

// Starts at the jetty with the boat at its home mooring and ends just inside the cave. The voyage
// home in sail_home() heads left as well.
void sail_round_the_world(Adventurer& play) {
    board(play, spot::home_mooring);
    play.step(left, 4);
    EXPECT_EQ(play.tile(), (Point{35, 8}));
    play.save_picture("12 at sea");
    play.step(left);
    play.land(left);
    play.go_to(spot::cave_mouth);
    ASSERT_TRUE(stands_at(play, map_id::cave, spot::cave_exit));
}

// Covers both ways past the keeper: the first answer pays 20 gold, the other one fights. Either
// must set the tag that the rest of the cave relies on.
void pass_the_toll(Adventurer& play, int answer) {
    play.go_and_use(spot::toll_keeper, left);
    play.read_until("Twenty gold");
    play.save_picture("13 the toll");
    // Taken before answering, because the gold won in random battles differs from game to game.
    const int purse = gold;
    play.read_on(answer);
    if (answer == first_answer) {
        EXPECT_EQ(gold, purse - 20);
    } else {
        play.fight("13 the toll keepers");
        play.read_on();
    }
    ASSERT_TRUE(tag_is_on(tag::past_toll));
}

void explore_the_cave(Adventurer& play) {
    play.go_and_use(spot::cave_chest, left);
    play.wait_for_box();
    play.save_picture("13 a chest");
    play.read_on();
    play.go_and_use(spot::hidden_chest);
    play.read_on();
    EXPECT_EQ(held(item_id::oilskin), 1);
    EXPECT_EQ(held(item_id::pearl), 1);
    // The sail thieves are always fought, the toll keepers only after a refusal. So a third battle
    // must have been a random one, whichever answer was given.
    EXPECT_GT(play.battles(), 2);  // at most two were not random

    play.go_and_use(spot::spring);
    play.read_on();
    for (const int slot : {0, 1}) EXPECT_EQ(hp(slot), maximum(slot, Stat::hp));
    for (const std::string screen : {"Status", "Spells", "Items", "Map"}) {
        play.open_from_menu(screen);
        // With two heroes, some of the screens first ask whose to show.
        if (play.shows("Whose")) play.use();
        play.wait_frames(2);
        play.save_picture("14 " + screen);
        play.close_menus();
    }
}

// What a saved game must bring back, in a form that can be compared. The loop takes every tag
// number from lamp_dark to hidden_chest, so a story tag outside that range is not compared. The
// map is checked separately.
auto progress(const Adventurer& play) {
    std::vector<bool> story;
    for (int tag = tag::lamp_dark; tag <= tag::hidden_chest; ++tag) story.push_back(tag_is_on(tag));
    return std::tuple(play.tile().x, play.tile().y, gold, party_stats[0], party_stats[1],
                      equipment[0], story);
}

void save_quit_and_load(Adventurer& play) {
    play.save_in_first_slot();
    const auto saved = progress(play);
    play.open_from_menu("Quit");
    play.choose("Yes", Key::left);
    play.wait_for_text("Press Enter");
    play.wait_frames(5);
    // The title screen has no party, so the values compared below must come from the saved game
    // and not from memory left over.
    EXPECT_EQ(count_active_heroes(), 0);

    play.tap(Key::enter);
    play.wait_for_text("Hollow Rock");
    play.save_picture("15 loading");
    // One key is enough, as the cursor already stands on the saved slot.
    play.use();
    play.wait_for_map();
    EXPECT_EQ(play.map(), map_id::cave);
    EXPECT_EQ(progress(play), saved);
}

// Stops as the battle opens, so that the caller can win it or lose it.
void meet_the_moth(Adventurer& play) {
    play.go_to(spot::lair_entrance);
    play.read_until("Lovely lamp");
    play.save_picture("16 the lair");
    play.read_on();
    EXPECT_EQ(current_song, song_id::boss);
}

void win_the_flame(Adventurer& play, int answer) {
    meet_the_moth(play);
    play.fight("17 the great moth");
    // A lost battle ends at the inn, so still being in the cave means that the moth was beaten.
    ASSERT_EQ(play.map(), map_id::cave);
    play.read_on(answer);
    EXPECT_EQ(held(item_id::flame), 1);
    // Winning the flame starts the race against the tide, whose clock stays on the screen.
    EXPECT_SHOWN("High tide in");
}

// Needs the party on the island map, close enough to board at the rock mooring.
void sail_home(Adventurer& play) {
    board(play, spot::rock_mooring);
    play.step(down, 3);
    play.step(left, 8);
    play.land(left);
    play.go_to(spot::village);
    ASSERT_EQ(play.map(), map_id::village);
}

// Needs the party in the village with the flame. The last words tell the two endings apart.
void light_the_lamp(Adventurer& play, std::string_view last_words) {
    play.go_to(spot::lighthouse_door);
    play.read_until("a good lamp");
    play.save_picture("19 alight");
    EXPECT_EQ(held(item_id::flame), 0);
    EXPECT_EQ(current_song, song_id::ending);
    play.read_until(last_words);
    play.save_picture("20 " + std::string(last_words));
    play.close_box();
    play.wait_for_text("Thanks for playing!");
    play.save_picture("21 the end");
    // Goes on through the end until the title music plays, so the caller finds itself at the title
    // screen.
    play.tap_until(Key::space, [] { return current_song == song_id::title; });
}

void reach_the_spring(Adventurer& play, int answer_at_toll) {
    // The order matters, as each chapter starts where the one before left the party. A fatal
    // failure in one stops the rest.
    for (const auto chapter : {see_the_lamp_stolen, shop_at_the_inn, fetch_puddock, win_the_sail,
                               sail_round_the_world}) {
        ASSERT_NO_FATAL_FAILURE(chapter(play));
    }
    ASSERT_NO_FATAL_FAILURE(pass_the_toll(play, answer_at_toll));
    explore_the_cave(play);
}

// Refuses the toll, beats the moth at once, gives the first answer and gets out before the tide.
TEST(SampleGame, IsPlayedFromTheTitleToTheEnd) {
    Adventurer play;
    ASSERT_NO_FATAL_FAILURE(reach_the_spring(play, second_answer));
    expect_errand(play, "Find the flame", "back of the cave");
    save_quit_and_load(play);
    ASSERT_NO_FATAL_FAILURE(win_the_flame(play, first_answer));
    EXPECT_TRUE(tag_is_on(tag::moth_invited));

    // Getting out in time must cost nothing, while the other test loses half its gold to the tide.
    const int purse = gold;
    play.go_to({14, 13});
    play.save_picture("18 the tide");
    play.go_to(spot::cave_exit);
    play.read_until("flame still dry");
    EXPECT_NOT_SHOWN("High tide in");
    play.read_on();
    EXPECT_EQ(gold, purse);

    ASSERT_NO_FATAL_FAILURE(sail_home(play));
    light_the_lamp(play, "Sailors still tell");
    play.wait_frames(5);
    // At the title, the cancel key ends the program.
    play.cancel();
    play.wait_until_finished();
    EXPECT_EQ(play.exit_code(), 0);
    EXPECT_THAT(log_lines(), ElementsAre(HasSubstr("The Lamp Thief")));
}

// Pays the toll, loses to the moth, then wins but lets the tide catch the party. The game must
// remain playable to its other ending.
TEST(SampleGame, ForgivesALostBattleAndALostRace) {
    Adventurer play;
    ASSERT_NO_FATAL_FAILURE(reach_the_spring(play, first_answer));
    meet_the_moth(play);
    // Passing every turn lets the moth's meter run.
    play.tap_until(
        Key::escape, [&] { return play.map() == map_id::inn; }, 900);
    play.read_until("wet sock");
    play.save_picture("22 beaten");
    play.read_on();
    EXPECT_FALSE(party_all_dead());

    // The way to the boat is walked again, as the boat waits at its home mooring after the defeat.
    play.go_to(spot::inn_exit);
    play.go_to(spot::village_gate);
    play.go_to(jetty);
    ASSERT_NO_FATAL_FAILURE(sail_round_the_world(play));
    // Heals the party before it meets the moth a second time.
    play.go_and_use(spot::spring);
    play.read_on();
    ASSERT_NO_FATAL_FAILURE(win_the_flame(play, second_answer));

    // The clock starts anew in a game that is loaded during the race.
    play.save_in_first_slot();
    play.wait_for_text("0:15");
    play.open_from_menu("Load");
    play.use();
    // The clock had run down to 0:15 before loading, so 0:24 can only appear if it was set anew.
    play.wait_for_text("0:24", 5);
    const int purse = gold;
    play.read_until("WHOOSH");
    play.save_picture("23 washed out");
    play.read_on();
    EXPECT_TRUE(stands_at(play, map_id::island, spot::cave_mouth));
    // Whole numbers, so an odd purse loses the larger half: 75 leaves 37.
    EXPECT_EQ(gold, purse / 2);

    ASSERT_NO_FATAL_FAILURE(sail_home(play));
    light_the_lamp(play, "rowed a candle");
    // Exactly one line for the whole run: neither the defeat nor the loaded game adds another.
    EXPECT_THAT(log_lines(), ElementsAre(HasSubstr("The Lamp Thief")));
}

}  // namespace
}  // namespace keldrave::test
