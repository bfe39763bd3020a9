/*
 * Sets up a small party, variables and plot strings, then checks what expand_text_codes() makes of
 * valid, empty and malformed codes, and of a length limit.
 */
#include "party/text_codes.h"

#include <gtest/gtest.h>

#include "party/roster.h"
#include "script/plot_strings.h"
#include "script/variables.h"

namespace keldrave::test {
namespace {

TEST(TextCodes, ExpandOnceAndLeaveTheMalformedAlone) {
    // The party holds hero number + 1 by slot, and names go by slot too: hero 2 is in slot 1, so
    // ${H2} gives Ann.
    party[1] = 3;
    party[3] = 1;
    party[40] = 9;
    // Slot 0 is empty, so ${P0} must not give its leftover name.
    hero_names = {"Gone", "Ann", "", "Bo"};
    hero_names[40] = "Last";
    global[0] = -12;
    global[12] = 7;
    plot_strings[31].text = "${V0}";

    const std::pair<const char*, const char*> cases[] = {
        {"${H2}${h0}!", "AnnBo!"},
        {"${H8}", "Last"},
        {"a${H5}b${H2147483647}", "ab"},
        {"${P1} ${P0}.", "Ann ."},
        {"${P40}", "${P40}"},
        {"${C0} ${c1} ${C2}.", "Ann Bo ."},
        {"${V00} ${V1x2} ${V4096}.", "-12 7 ."},
        {"${S31}${S32}", "${V0}"},
        {"${V-1} ${Vabc} ${x3} ${V12}", "${V-1} ${Vabc} ${x3} 7"},
        {"${H} and ${V12}", ""},  // Borrows the next brace, and so asks for hero 12.
        {"$ ${V1", "$ ${V1"},
        {"${}", "${}"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(expand_text_codes(text), expanded) << text;

    // The limit counts expanded text: "Hi Last" is cut to five characters.
    EXPECT_EQ(expand_text_codes("Hi ${H8}", 5), "Hi La");
}

}  // namespace
}  // namespace keldrave::test
