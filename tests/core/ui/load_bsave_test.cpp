/*
 * Loads three files in a row into one array and checks that a missing or malformed one stops at a
 * message until a key is pressed.
 */
#include "core/ui/load_bsave.h"

#include <array>

#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

TEST(LoadBsave, AsksBeforeGoingOnWithAMissingOrMalformedFile) {
    put_file("good", bytes({0xFD}) + words({0, 0, 4, 1, 2}));
    // The wrong first byte only brings up the question: after Enter its two bytes of data still
    // replace the first element.
    put_file("malformed", bytes({0xFE}) + words({0, 0, 2, 3}));
    std::array<int, 2> array{};
    Driver player([&] {
        for (const char* file : {"good", "missing", "malformed"}) load_bsave(file, array, file);
    });
    EXPECT_SHOWN("missing");
    player.tap(Key::enter);
    player.wait_for_text("malformed");
    EXPECT_EQ(array, (std::array{1, 2}));
    player.tap(Key::enter);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(array, (std::array{3, 2}));
}

}  // namespace
}  // namespace keldrave::test
