/*
 * Edits, fills and shows the plot strings by script command. String 0 is the one whose text a row
 * can check, so most rows work on it and continue with what the row before left there. Strings run
 * from 0 to 31, and characters are counted from 1.
 */
#include "commands/scripted_play.h"
#include "script/plot_strings.h"

namespace keldrave::test {
namespace {

Expr set_text(int string, const char* text) {
    return cmd::set_string(string, literal(text));
}

// Appending a character or number yields the new length, and a refused edit leaves the text as it
// was. Equal strings yield -1, but the invalid string 32 does not even equal itself. A search
// start is clamped: -4 becomes 1, and 99 becomes 8, where the 5 stands. Trimming with -1 cuts the
// outer spaces. A code like ${S1} stays as typed until expand_string replaces it.
TEST(StringCommands, Editing) {
    ScriptedPlay().run({
        {set_text(0, "ab"), 0, "ab"},
        {cmd::append_character(0, 'c'), 3, "abc"},
        {cmd::append_character(0, 256), 0, "abc"},
        {cmd::delete_character(0, 4), 0, "abc"},
        {cmd::delete_character(0, 1), 0, "bc"},
        {cmd::replace_character(0, 2, 200)},
        {cmd::character_at(0, 2), 200},
        {cmd::character_at(0, 3), 0},
        {cmd::replace_character(0, 2, 'x'), 0, "bx"},
        {cmd::append_number(0, -5), 4, "bx-5"},
        {cmd::copy_string(31, 0)},
        {cmd::strings_equal(0, 31), -1},
        {cmd::strings_equal(32, 32), 0},
        {cmd::concatenate_strings(0, 0), 8, "bx-5bx-5"},
        {cmd::strings_equal(0, 31), 0},
        {cmd::search_string(0, 31, -4), 1},
        {cmd::search_string(0, 31, 2), 5},
        {cmd::search_string(0, 31, 6), 0},
        {set_text(1, "5")},
        {cmd::search_string(0, 1, 99), 8},
        {cmd::trim_string(0, 0, 6), 0, "bx-5bx"},
        {cmd::trim_string(0, 2, 2), 0, "x-"},
        {cmd::trim_string(0, 3, 9), 0, ""},
        {cmd::append_string(0, literal("  ${S1} x ")), 0, "  ${S1} x "},
        {cmd::trim_string(0, -1, 0), 0, "${S1} x"},
        {cmd::expand_string(-9), 0, "5 x"},
        {cmd::string_length(0), 3},
        {cmd::clear_string(0), 0, ""},
    });
}

// Without a limit, five characters doubled 64 times would exhaust the memory. The text also names
// itself, so expanding it must respect the limit too.
TEST(StringCommands, ATextThatKeepsDoublingStopsGrowing) {
    ScriptedPlay().run({
        {set_text(0, "${S0}")},
        {for_(local_var(0), 1, 64, {cmd::concatenate_strings(0, 0)})},
        {cmd::expand_string(0)},
        {cmd::string_length(0), max_plot_string_length},
    });
}

// A failed lookup leaves the string alone, so the previous text is expected again. The song
// command yields 0 even when it succeeds. For hero names slot 39 is valid but empty and gives an
// empty text, while 40 is refused. Text box 99 is taken as 1, the last, and its line loses the
// outer spaces; with 0 in place of -1 the code is expanded to the hero's new name.
TEST(StringCommands, NamesAndTextsOfTheGame) {
    GameBuilder game;
    game.map(0).name = "Home";
    game.item(1).name = "Potion";
    game.attack(1).name = "Fire";
    game.song(0).name = "March";
    game.global_text(60) = "Bag";
    game.box(1).lines = {"", " ${H0}" + std::string(32, ' ')};
    ScriptedPlay play(game);
    play.run({
        {cmd::get_map_name(0, 0), 1, "Home"},
        {cmd::get_map_name(0, 1), 0, "Home"},
        {cmd::get_map_name(32, 0), 0},
        {cmd::get_item_name(0, 1), 1, "Potion"},
        {cmd::get_item_name(32, 1), 0},
        {cmd::get_attack_name(0, 0), 1, "Fire"},
        {cmd::get_song_name(0, 0), 0, "March"},
        {cmd::get_song_name(0, -1), 0, "March"},
        {cmd::get_global_text(0, 60), 1, "Bag"},
        {cmd::get_global_text(0, 160), 0, "Bag"},
        {cmd::set_hero_name(0, 0), 1},
        {cmd::set_hero_name(0, 40), 0},
        {cmd::get_hero_name(0, 40), 0, "Bag"},
        {cmd::get_hero_name(0, 39), 1, ""},
        {cmd::string_from_text_box(0, 99, 1, -1), 0, "${H0}"},
        {cmd::string_from_text_box(0, 1, 1, 0), 0, "Bag"},
    });
    EXPECT_THAT(play.log(), testing::Contains("get item name: invalid string ID 32"));
}

TEST(StringCommands, ShowingText) {
    ScriptedPlay play;
    play.run({
        {set_text(2, "Score")},
        {cmd::position_string(2, 200, 30)},
        {cmd::string_x(2), 200},
        {cmd::string_y(2), 30},
        {cmd::string_color(2, 999, 3)},
        {cmd::set_string_bit(2, 0, 7)},
        {cmd::set_string_bit(2, 16, 1)},
        {cmd::get_string_bit(2, 0), 1},
        {cmd::get_string_bit(2, 16), 0},
        {cmd::show_value(-314)},
    });
    // Bit 0 alone made the string visible, any value but 0 setting it, and color 999 became 255.
    EXPECT_EQ(color_of("Score"), 255);
    EXPECT_EQ(plot_strings[2].background, 3);
    EXPECT_SHOWN("-314");
    play.run({{cmd::set_string_bit(2, 0, 0)}, {cmd::show_string(2)}});
    // show_string puts the text at the bottom of the screen, whatever its own position of 30 says.
    EXPECT_GE(position_of("Score").value().y, 190);
    play.run({{cmd::show_no_value()}});
    EXPECT_NOT_SHOWN("Score");
}

}  // namespace
}  // namespace keldrave::test
