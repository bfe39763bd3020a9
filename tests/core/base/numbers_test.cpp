#include "core/base/numbers.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "core/base/debug_log.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;

TEST(Numbers, RangesThatCrossOrAreOverstepped) {
    EXPECT_EQ(clamp(5, 10, 0), 0);
    EXPECT_EQ(clamp(-3, 0, 10), 0);
    EXPECT_EQ(wrap_step(0, 0, 3, -1), 3);
    EXPECT_EQ(wrap_step(3, 0, 3, 1), 0);
    EXPECT_EQ(wrap_step(0, 0, 3, 9), 5);
    EXPECT_EQ(wrap_step(INT_MAX, INT_MIN, INT_MAX, 1), INT_MIN);
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0},         {1.5, 2},  {2.5, 2},
                                            {-1.5, -2},       {2.51, 3}, {1e30, INT_MAX},
                                            {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(round_half_even(value), rounded) << value;
}

TEST(Numbers, DoublesWrapLikeIntegersOfAnyWidth) {
    const std::pair<double, int> cases[] = {{2147483648.0, INT_MIN},
                                            {-2147483649.0, INT_MAX},
                                            {4294967297.5, 1},
                                            {-7.9, -7},
                                            {0x1p63 + 0x1p33, 0},
                                            {0x1p62 + 0x1p31, INT_MIN},
                                            {-0x1p40 - 3.0, -3},
                                            {1e300, 0},
                                            {INFINITY, 0},
                                            {-INFINITY, 0},
                                            {NAN, 0}};
    for (const auto& [value, wrapped] : cases) EXPECT_EQ(wrap32_real(value), wrapped) << value;
}

TEST(DebugLog, LinesAreAppended) {
    put_file("g_debug.txt", "old\r\n");
    debug_log("first");
    EXPECT_TRUE(check_arg_range(8, 1, 8, "cast", "slot"));
    EXPECT_FALSE(check_arg_range(0, 1, 8, "cast", "slot"));
    EXPECT_EQ(file_bytes("g_debug.txt"), "old\r\nfirst\r\ncast: invalid slot 0\r\n");
}

TEST(DebugLog, ALogThatSomeoneElseChangedIsOpenedAgain) {
    const std::map<std::string, std::function<void()>> changes = {
        {"removed", [] { fs::remove("g_debug.txt"); }},
        {"emptied", [] { put_file("g_debug.txt", ""); }},
        {"replaced",
         [] {
             put_file("other.txt", "new\r\n");
             fs::rename("other.txt", "g_debug.txt");
         }},
        {"appended to", [] { std::ofstream("g_debug.txt", std::ios::app) << "other\r\n"; }},
    };
    const std::map<std::string, std::string> logs = {
        {"removed", "second\r\n"},
        {"emptied", "second\r\n"},
        {"replaced", "new\r\nsecond\r\n"},
        {"appended to", "first\r\nother\r\nsecond\r\n"},
    };
    for (const auto& [name, change] : changes) {
        fs::remove("g_debug.txt");
        debug_log("first");
        change();
        debug_log("second");
        EXPECT_EQ(file_bytes("g_debug.txt"), logs.at(name)) << name;
    }
}

TEST(DebugLog, LinesGoToTheFolderThatIsCurrent) {
    debug_log("here");
    fs::create_directory("below");
    fs::current_path("below");
    debug_log("there");
    EXPECT_EQ(file_bytes("g_debug.txt"), "there\r\n");
    EXPECT_EQ(file_bytes("../g_debug.txt"), "here\r\n");
}

TEST(DebugLog, OneRunCannotFillTheDisk) {
    put_file("g_debug.txt", "old\r\n");
    for (int n = 0; n < 20; ++n) debug_log(std::string(1 << 20, 'x'));
    const std::vector<std::string> lines = log_lines();
    EXPECT_EQ(lines.size(), 1 + 16 + 1);
    EXPECT_EQ(lines.back(), "Too much was logged; the rest of this run is left out");
}

}  // namespace
}  // namespace keldrave::test
