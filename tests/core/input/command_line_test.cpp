/*
 * Feeds argument lists to read_command_line and checks the three places where the result lands:
 * the numbered plain arguments, the back end's display mode, and the text printed and drawn before
 * the program ends. Each call reads a whole list, so a helper turns the plain arguments back into
 * a list that can be compared.
 */
#include "core/input/command_line.h"

#include <gmock/gmock.h>

#include "core/backend/gfx.h"
#include "core/base/program_exit.h"
#include "support/backend/scripted_window.h"

namespace keldrave::test {
namespace {

using Arguments = std::vector<std::string>;
using testing::FieldsAre;

Arguments plain_arguments_of(const Arguments& arguments) {
    read_command_line(arguments);
    Arguments plain;
    for (int n = 1; n <= plain_arg_count(); ++n) plain.push_back(plain_arg(n));
    return plain;
}

TEST(CommandLine, WhatCountsAsAPlainArgument) {
    // A dash option takes the next argument with it even when it is unknown, as -x does with 5,
    // but -s and -d take none. A slash counts as an option only before a known name: /z 1
    // disappears, /x 5 stays. Nothing after the empty argument arrives, and a ninth plain argument
    // is dropped.
    const std::pair<Arguments, Arguments> cases[] = {
        {{"game.rpg", "-z", "3", "-b", "1"}, {"game.rpg"}},
        {{"-z", "game.rpg", "-d"}, {"game.rpg"}},
        {{"-x", "5", "-W", "6", "--windowed", "7", "-", "8", "-s", "9"}, {"9"}},
        {{"/home/a.rpg", "/z", "1", "/x", "5", "/"}, {"/home/a.rpg", "/x", "5", "/"}},
        {{"a", "-z", "", "b"}, {"a"}},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"a", "b", "c", "d", "e", "f", "g", "h"}},
    };
    for (const auto& [arguments, plain] : cases) EXPECT_EQ(plain_arguments_of(arguments), plain);
    // Plain arguments count from 1 to 8; outside that range the answer is an empty string.
    EXPECT_EQ(plain_arg(0), "");
    EXPECT_EQ(plain_arg(9), "");
}

TEST(CommandLine, DisplayOptionsReachTheBackEndAndLaterOnesWin) {
    read_command_line(Arguments{"-w", "/f", "-zoom", "1x", "-d", "24", "-smooth", "-W"});
    EXPECT_THAT(gfx_display_mode(), FieldsAre(1, 24, true, true, false));
    read_command_line(Arguments{"/windowed", "-z", "99999999999", "-border", "0", "-depth", "8"});
    EXPECT_THAT(gfx_display_mode(), FieldsAre(2, 8, false, true, true));
}

TEST(CommandLine, VersionAndHelpAreShownInOrderAndEndTheProgram) {
    testing::internal::CaptureStdout();
    try {
        read_command_line(Arguments{"-v", "game.rpg", "-?"});
        ADD_FAILURE();
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_THAT(
        text, testing::MatchesRegex("KELDRAVE wip 20080505.2003 gfx_kx/music_sdl\r\n([^\n]+\r\n){4}"
                                    "-\\? -help  [^\n]+\n-v [^\n]+\n-f [^\n]+\n-w [^\n]+\n"
                                    "-z [^\n]+\n-b [^\n]+\n-d [^\n]+\n-s [^\n]+\r\n\n"));

    // Thirteen lines of sixteen rows, the last of which reaches into the right half.
    const std::span window(scripted_window.text_window);
    // Pixel row 12 * 16 + 8 = 200 lies inside the thirteenth line.
    EXPECT_THAT(window.subspan((12 * 16 + 8) * 640 + 320, 320), testing::Contains(1));
    EXPECT_THAT(window.subspan(13 * 16 * 640), testing::Each(0));
}

}  // namespace
}  // namespace keldrave::test
