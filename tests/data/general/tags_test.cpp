/*
 * Checks how signed tag numbers are read as conditions and applied as settings. A positive number
 * asks for or sets a tag, a negative one the opposite, and the bits end up in the shared tags
 * array.
 */
#include "data/general/tags.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::IsEmpty;

TEST(Tags, Conditions) {
    set_tag(1, true);
    set_tag(5, true);
    set_tag(2047, true);
    for (const bool fallback : {false, true}) {
        for (const int condition : {-1, 5, -6, 2047}) {
            EXPECT_TRUE(check_tag_condition(condition, fallback)) << condition;
        }
        // Tag 1 reads as off although it was set above.
        for (const int condition : {1, -5, 6, -2047}) {
            EXPECT_FALSE(check_tag_condition(condition, fallback)) << condition;
        }
        for (const int condition : {0, 2048, -2048, INT_MIN}) {
            EXPECT_EQ(check_tag_condition(condition, fallback), fallback) << condition;
        }
    }
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Tags, SettingsLeaveTags0And1Alone) {
    for (const int setting : {0, 1, 2, 3, 17, -3, INT_MIN}) apply_tag_setting(setting);
    toggle_named_tag(1);
    toggle_named_tag(4);
    // Tag n is bit n % 16 of word n / 16: tags 2 and 4 give 4 + 16, and tag 17 gives 2 in the next
    // word. Tag 3 was set and cleared again.
    EXPECT_EQ(tags[0], 4 + 16);
    EXPECT_EQ(tags[1], 2);
}

}  // namespace
}  // namespace keldrave::test
