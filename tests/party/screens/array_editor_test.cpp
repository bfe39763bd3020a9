#include "party/screens/array_editor.h"

#include "party/screen_test.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;

class ArrayEditor : public ScreenTest {};

TEST_F(ArrayEditor, ChangesAWordByItsValueOrByItsBits) {
    open_with_party({});
    std::array words{1, 2, 3};
    run([&] { debug_array_editor(words, "gmap"); });
    tap({Key::left, Key::down, Key::digit_7});
    EXPECT_SHOWN("gmap(2)");
    EXPECT_SHOWN("value = 37");

    tap({Key::down, Key::down, Key::digit_3, Key::digit_0});
    player->save_picture("array_editor");
    EXPECT_EQ(position_of("0011010000000000"), (Point{97, 101}));
    EXPECT_EQ(position_of("0123456789ABCDEF"), (Point{97, 111}));

    // The top bit is the sign, so the value's own row leaves the word alone.
    tap({Key::f, Key::up, Key::escape});
    EXPECT_TRUE(player->finished());
    EXPECT_THAT(words, ElementsAre(1, 2, 44 - 32768));
}

}  // namespace
}  // namespace keldrave::test
