/*
 * Checks text boxes from the NPC that opens them to the actions that follow when they close. Most
 * tests put a speaker in front of the leader, press use, and advance the box step by step, looking
 * at gold, items, tags and the map in between. Closing a box runs its actions in a fixed order and
 * may lead on to another box, a script, a shop or a battle, so the moment of each check matters as
 * much as its value. Others load a box by number or call one group of actions directly. Functions
 * that count or add items take the item's number plus one: item 1 is 2 there.
 */
#include "world/events/text_boxes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/audio/music.h"
#include "data/general/tags.h"
#include "gamebuilder/commands.h"
#include "gamebuilder/music.h"
#include "party/roster.h"
#include "party/rules/inventory.h"
#include "script/variables.h"
#include "support/backend/mixer.h"
#include "support/hero_stats.h"
#include "support/play.h"
#include "world/events/box_actions.h"
#include "world/state/npcs.h"
#include "world/state/open_box.h"
#include "world/state/play_state.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::Facing;
using builder::OnUse;
using testing::ElementsAre;

// The speaker stands right in front of the leader.
GameBuilder with_speaker(const builder::Npc& npc = {.text_box = 1}) {
    // The leader starts on (5, 5) facing down, so a plain use reaches the speaker on (5, 6).
    GameBuilder game;
    game.map(0).add_npc({5, 6}, npc, Facing::left);
    game.box(1).lines = {"One."};
    game.item(1).name = "Key";
    return game;
}

TEST(UsingNpcs, GivesItsItemRunsItsScriptAndVanishesAfterItsLastBox) {
    GameBuilder game = with_speaker(
        {.text_box = 1, .gives_item = 1, .one_time = 3, .script = 1, .script_argument = 70});
    game.add_script({set_var(global_var(0), local_var(0) + local_var(1))}, 2);
    game.box(1).next_box = 2;
    game.box(2).lines = {"Two."};
    Play play(game);
    play.use();
    EXPECT_EQ(count_item_held(2), 1);
    // The one-time number 3 stands for tag 1003, which is set at once, while the NPC itself stays
    // until the boxes are over.
    EXPECT_TRUE(tag_is_on(1003));
    play.close_box();
    // The script adds its two arguments: 70 from the NPC's definition and -1 passed along with it.
    EXPECT_EQ(global[0], 69);
    // The id is the definition's number plus one, and -1 once the NPC is gone. Box 2 is still to
    // come here, so it has to stay.
    EXPECT_EQ(npc_insts[0].id, 1);
    play.close_box();
    EXPECT_EQ(npc_insts[0].id, -1);
}

TEST(UsingNpcs, OneWithoutABoxVanishesAtOnce) {
    Play play(with_speaker({.one_time = 3}));
    play.use();
    EXPECT_EQ(npc_insts[0].id, -1);
}

TEST(UsingNpcs, ItTurnsAsItsFacingRuleSays) {
    using enum Direction;
    // The leader stands above the speaker, who starts out facing left: up means turned to the
    // leader, left means as before.
    const std::tuple<OnUse, Direction, Direction> cases[] = {
        {OnUse::face_leader, up, up},
        {OnUse::face_leader_and_turn_back, up, left},
        {OnUse::keep_facing, left, left}};
    for (const auto& [rule, speaking, afterwards] : cases) {
        Play play(with_speaker({.text_box = 1, .on_use = rule}));
        play.use();
        EXPECT_EQ(npc_insts[0].direction, speaking);
        play.close_box();
        EXPECT_EQ(npc_insts[0].direction, afterwards);
    }
}

TEST(UsingNpcs, NobodyTurnsBackOnTheMapThatItsBoxLeadsTo) {
    GameBuilder game = with_speaker({.text_box = 1, .on_use = OnUse::face_leader_and_turn_back});
    game.box(1).door = 0;
    game.map(0).door(0, {0, 0}).link({.to_map = 1});
    game.map(1).door(0, {2, 3});
    // This one has the same index, 0, and the same rule as the speaker on the old map. Turning
    // back by index alone would make it face left.
    game.map(1).add_npc({9, 9}, {.on_use = OnUse::face_leader_and_turn_back}, Facing::right);
    Play play(game);
    play.use();
    play.close_box();
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(npc_insts[0].direction, Direction::right);
}

TEST(UsingNpcs, OneThatIsWalkingAwayComesBack) {
    Play play(with_speaker());
    npc_walker(npc_insts[0]).start_walk(Direction::right);
    play.wait_frames(6);
    // The speaker is on its way to the next tile but can still be used, and it must then return to
    // its own, (5, 6) times 20.
    play.use();
    EXPECT_EQ(play.box(), 1);
    play.wait_frames(15);
    EXPECT_EQ(npc_position(npc_insts[0]), (Point{100, 120}));
}

TEST(UsingNpcs, OneWithANegativeBoxIsNotUsedFromAfar) {
    Play play(with_speaker({.text_box = -1, .gives_item = 1}));
    play.use();
    play.step(Direction::up);
    play.use();
    // The one item comes from the first use, made next to the NPC; the second, from two tiles
    // away, adds none.
    EXPECT_EQ(count_item_held(2), 1);
}

TEST(TextBoxes, RevealALineEachFrameAndCloseOnlyThen) {
    GameBuilder game = with_speaker();
    // Eight lines, one for each frame. The second is 38 blanks, the third and the last are the
    // marks by which progress is seen.
    game.box(1).lines = {"I am ${H0}.", std::string(38, ' '), "Third", "", "", "", "", "Last"};
    game.sound(4) = builder::wav_sound("Tick", builder::tone({}));
    game.general.text_sound = 4;
    Play play(game);
    play.use();
    EXPECT_SHOWN("I am Hero.");
    play.wait_frames(1);
    EXPECT_NOT_SHOWN("Third");
    // Two lines are out but one sound was started, so the line of blanks came without one.
    EXPECT_THAT(sounds_started(), ElementsAre(4));
    // Pressing use too early must not close the box; the next line just comes out as usual.
    play.use();
    EXPECT_SHOWN("Third");
    play.wait_frames(4);
    EXPECT_NOT_SHOWN("Last");
    // Seven lines are out by now, and this use may close the box.
    play.use();
    EXPECT_FALSE(play.box());
}

TEST(TextBoxes, FollowTheirRedirections) {
    GameBuilder game;
    // A redirection without a condition holds at once, so box 1 leads to 2. Box 2 goes on only
    // when tag 5 is set, and then 2, 3, 1 form a circle. Box 4 points to itself, and box 5 gives
    // way to a script.
    game.box(1) = {.instead_box = 2, .sets_tag = 11};
    game.box(2) = {.instead_box = 3, .instead_if = 5, .sets_tag = 12};
    game.box(3) = {.instead_box = 1};
    game.box(4) = {.instead_box = 4};
    game.box(5) = {.instead_script = game.add_script({inc_var(global_var(0))}), .sets_tag = 15};
    game.box(6) = {.money = 10, .next_box = 5};
    Play play(game);
    const auto shown_for = [&](int box) {
        // The box from the check before is dropped without its actions, which would otherwise mix
        // with those of the next.
        discard_text_box();
        load_box_state(box);
        play.wait_frames(1);
        return play.box();
    };
    EXPECT_EQ(shown_for(1), 2);
    // Box 1 was passed over, so its tag stays off; the box that is really shown sets its own.
    EXPECT_TRUE(tag_is_on(12) && !tag_is_on(11));
    set_tag(5, true);
    EXPECT_EQ(shown_for(2), 2) << "round the circle and back";
    EXPECT_EQ(shown_for(4), 4);
    EXPECT_FALSE(shown_for(5));
    EXPECT_FALSE(tag_is_on(15));

    shown_for(6);
    play.close_box();
    EXPECT_FALSE(play.box());
    // With no box open this must do nothing: gold stays at 10 and does not become 20.
    finish_text_box();
    play.wait_frames(1);
    EXPECT_EQ(gold, 10);
    // The script ran once for box 5 itself and once when box 6 led to it.
    EXPECT_EQ(global[0], 2);
}

// Only the script comes of a box whose place it takes, also when another box is on screen: that
// one stays with its own words and actions.
TEST(TextBoxes, AScriptInPlaceOfABoxLeavesTheOpenOneAsItWas) {
    GameBuilder game;
    game.box(1) = {.lines = {"One."}, .money = 10};
    game.box(2) = {.lines = {"Two."},
                   .instead_script = game.add_script({inc_var(global_var(0))}),
                   .money = 100};
    Play play(game);
    load_box_state(1);
    play.wait_frames(1);
    load_box_state(2);
    // Long enough for all lines of a box to come out, so the second text would be seen if it had
    // been loaded.
    play.wait_frames(8);
    EXPECT_EQ(global[0], 1);
    EXPECT_SHOWN("One.");
    EXPECT_NOT_SHOWN("Two.");
    play.close_box();
    EXPECT_FALSE(play.box());
    EXPECT_EQ(gold, 10);
}

TEST(TextBoxes, AdvancingWithNoneShownStillTidiesUp) {
    GameBuilder game = with_speaker({.text_box = 1, .one_time = 3});
    game.backdrop(1).picture = builder::Grid::filled(77);
    game.box(1) = {.money = 10, .backdrop = 1};
    game.general.death_script = game.add_script({cmd::advance_text_box()});
    Play play(game);
    play.use();
    game_over = true;
    play.wait_frames(5);
    // The actions of the box are dropped with it, so its 10 gold are not paid, but its speaker
    // still leaves and its backdrop goes.
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(npc_insts[0].id, -1);
    EXPECT_EQ(play.pixel(10, 150), builder::default_tile_color(0));
}

TEST(TextBoxes, TheChoiceSetsItsTagBeforeAnyActionTestsIt) {
    GameBuilder game = with_speaker();
    // A negative number turns the tag off. Testing before setting would fail in both rounds: the
    // first would pay nothing, as the tag is still off, and the second would pay again and reach
    // 20.
    game.box(1) = {.choices = {{"Take", 5}, {"Leave", -5}}, .money = 10, .money_if = 5};
    game.sound(3) = builder::wav_sound("Ding", builder::tone({}));
    game.general.accept_sound = 3;
    Play play(game);
    for (const int choice : {0, 1}) {
        const std::size_t heard = sounds_started().size();
        play.use();
        EXPECT_EQ(sounds_started().size(), heard + 1) << "a box with a choice opens with a sound";
        play.close_box(choice);
        EXPECT_EQ(tag_is_on(5), choice == 0);
        EXPECT_EQ(gold, 10);
    }
}

TEST(TextBoxes, ActionsComeInTheirOrder) {
    GameBuilder game = with_speaker();
    game.general.money = 5;
    game.enemy(0).gold = 30;
    game.hero(1).name = "Friend";
    game.map(0).door(7, {0, 0}).link({.to_map = 1});
    game.map(1).door(0, {2, 3});
    // The price exceeds the 5 gold held, and the purse must stop at 0. The 30 gold from the battle
    // then pay for the inn, which works only if the battle comes before it.
    game.box(1) = {.money = -100,
                   .battle = 0,
                   .gives_item = 1,
                   .inn_price = 20,
                   .adds_hero = 1,
                   .door = 7,
                   .next_box = 2};
    game.box(2).lines = {"${H1} is here."};
    Play play(game);
    play.use();
    play.wait_for_box();
    play.use();
    EXPECT_EQ(gold, 0);
    // The battle has to be fought before the item is handed over.
    EXPECT_EQ(count_item_held(2), 0);

    play.tap_until(Key::space, [] { return count_item_held(2) == 1; });
    EXPECT_EQ(gold, 30);
    // The item is there but the new hero is not, since the inn comes between them and still waits
    // for an answer.
    EXPECT_EQ(party[1], 0);
    // Hurt by hand, so that the full 100 below must come from the rest: 30 - 20 = 10 gold remain.
    hp(0) = 1;
    play.wait_for_text("Pay");
    play.use();
    // The second box can name the hero only after the hero has joined, and it opens on the map
    // behind the door.
    play.wait_for_text("Friend is here.");
    EXPECT_EQ(gold, 10);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(play.map(), 1);
    EXPECT_EQ(play.tile(), (Point{2, 3}));
}

TEST(TextBoxes, TheMapFadesInRightAfterTheirBattle) {
    GameBuilder game = with_speaker();
    game.box(1) = {.battle = 0, .gives_item = 1};
    Play play(game);
    play.use();
    play.close_box();
    // The item is the next action after the battle, so its arrival marks the first moment at which
    // the fade must already be settled.
    play.tap_until(Key::space, [] { return count_item_held(2) == 1; });
    EXPECT_EQ(needf, 0);
}

TEST(TextBoxes, RestTakeItemsOpenShopsAndStartScripts) {
    GameBuilder game = with_speaker();
    game.shop(0) = {.name = "Bazaar", .buy = true, .sell = true};
    game.box(1) = {.inn_price = 5, .next_box = 2};
    game.box(2) = {.takes_item = 1, .inn_price = 0, .next_box = 3};
    game.box(3) = {.shop = 0, .next_script = game.add_script({inc_var(global_var(0))})};
    Play play(game);
    hp(0) = 1;
    add_items(2, 3);
    play.use();
    play.close_box();
    // Refuses the inn of box 1, so the hero stays hurt while the boxes go on.
    play.cancel();
    EXPECT_EQ(hp(0), 1);
    // Box 2 takes one of the three items and, at a price of 0, heals without asking.
    play.close_box();
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(count_item_held(2), 2);
    play.close_box();
    EXPECT_SHOWN("Bazaar");
    // The shop has to be left before the script that follows the box gets its turn.
    play.cancel();
    play.wait_frames(2);
    EXPECT_EQ(global[0], 1);
}

TEST(TextBoxes, ChangeTheParty) {
    GameBuilder game;
    game.hero(2);
    Play play(game);
    // Heroes are counted from 1 here and in the party, where 0 is an empty slot. A positive number
    // brings a hero in and a negative one takes the hero out.
    apply_box_hero_actions({.join_or_leave = -1});
    EXPECT_EQ(party[0], 1) << "the last hero stays";
    // One call joins hero 3, moves it to the reserve and locks it there. The move needs the hero
    // to be in the party already, so joining must come first.
    apply_box_hero_actions({.join_or_leave = 3, .swap_in_or_out = -3, .unlock_or_lock = -3});
    EXPECT_TRUE(party[40] == 3 && is_slot_locked(40));
    apply_box_hero_actions({.swap_in_or_out = 3, .unlock_or_lock = 3});
    EXPECT_TRUE(party[1] == 3 && !is_slot_locked(1));
    // The same request as at the start now succeeds, as another hero is left in slot 1.
    apply_box_hero_actions({.join_or_leave = -1});
    EXPECT_EQ(party[0], 0);
}

TEST(TextBoxes, BringTheirBackdropAndMusicAndTakeThemAway) {
    for (const int map_song : {builder::none, builder::keep_music, 3}) {
        GameBuilder game = with_speaker();
        game.map(0).song = map_song;
        game.backdrop(1).picture = builder::Grid::filled(77);
        game.box(1) = {.backdrop = 1, .song = 2, .restores_music = true};
        Play play(game);
        // Song 8 belongs neither to the map nor to the box. It is what must return on a map that
        // keeps the music; otherwise the map's own setting decides, be it song 3 or silence.
        change_song(8);
        play.use();
        EXPECT_EQ(play.pixel(10, 150), 77);
        EXPECT_EQ(current_song, 2);
        play.close_box();
        EXPECT_EQ(play.pixel(10, 150), builder::default_tile_color(0));
        EXPECT_EQ(current_song, map_song == builder::keep_music ? 8 : map_song);
    }
}

}  // namespace
}  // namespace keldrave::test
