#include "core/base/text.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/base/number_text.h"
#include "core/base/path.h"

namespace keldrave::test {
namespace {

TEST(Text, OnlyPlainLettersChangeCase) {
    EXPECT_EQ(lower_case("@AZ[\xC4"), "@az[\xC4");
    EXPECT_EQ(upper_case("`az{\xE4"), "`AZ{\xE4");
}

TEST(Text, ShiftingWrapsAndEscapingMarks) {
    EXPECT_EQ(shift_chars("a\xFF", 2), "c\x01");
    EXPECT_EQ(shift_chars("\x01", -3), "\xFE");
    EXPECT_EQ(escape_chars("a$b%", "%$"), "a\\$b\\%");
}

TEST(NumberText, ABlankStandsWhereTheMinusWould) {
    EXPECT_EQ(int_str(0), " 0");
    EXPECT_EQ(int_str(-5), "-5");
    EXPECT_EQ(double_str(3), " 3");
    EXPECT_EQ(double_str(-0.0), " 0");
    EXPECT_EQ(double_str(-2.5), "-2.5");
    EXPECT_EQ(double_str(1.0 / 3), " 0.3333333333333333");
}

TEST(NumberText, TwoWaysToReadANumber) {
    const struct {
        const char* text;
        int all_digits;
        int leading;
    } cases[] = {
        {"12a3", 123, 12},
        {"  -45", -45, -45},
        {"5-", 5, 5},
        {"abc", 0, 0},
        {"", 0, 0},
        {"x-7", 7, 0},
        {"+8", 8, 8},
        {"-2147483648", INT_MIN, INT_MIN},
        {"4294967297", 1, INT_MAX},
    };
    for (const auto& [text, all_digits, leading] : cases) {
        EXPECT_EQ(parse_int(text), all_digits) << text;
        EXPECT_EQ(leading_int(text), leading) << text;
    }
}

TEST(NumberText, DurationsFollowTheirPattern) {
    EXPECT_EQ(format_duration(125, "%m:%S"), "2:05");
    EXPECT_EQ(format_duration(3725, "%m:%S"), "62:05");
    EXPECT_EQ(format_duration(3725, "%H:%M:%S %h %s"), "01:02:05 1 3725");
    EXPECT_EQ(format_duration(0, "50%%%x%"), "50%");
}

TEST(Padding, CutsAndPadsWithWholeCopies) {
    EXPECT_EQ(pad_string("abcdef", 4), "abcd");
    EXPECT_EQ(pad_string("ab", 5, "-="), "ab-=-=");
}

TEST(Paths, EitherSeparatorDividesThem) {
    const struct {
        const char *path, *folder, *name, *stripped, *extension;
    } cases[] = {
        {"/games/x.RPG", "/games", "x.RPG", "/games/x", "RPG"},
        {"a\\b/c\\x.y.z", "a/b/c", "x.y.z", "a\\b/c\\x.y", "z"},
        {"my.dir\\file", "my.dir", "file", "my", ""},
        {"plain", "", "plain", "plain", ""},
        {"folder/", "folder", "", "folder/", ""},
    };
    for (const auto& [path, folder, name, stripped, extension] : cases) {
        EXPECT_EQ(folder_part(path), folder);
        EXPECT_EQ(name_part(path), name);
        EXPECT_EQ(strip_extension(path), stripped);
        EXPECT_EQ(extension_of(path), extension);
    }
}

}  // namespace
}  // namespace keldrave::test
