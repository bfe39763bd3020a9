#include "core/files/lump_archive.h"

#include <gmock/gmock.h>

#include "core/files/files.h"
#include "core/files/listing.h"
#include "core/files/wildcards.h"
#include "support/files.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string lump_header(const std::string& name, int size) {
    return name + '\0' + words({size >> 16, size});
}

std::string lump(const std::string& name, const std::string& data) {
    return lump_header(name, static_cast<int>(data.size())) + data;
}

// The names that come out of the archive, in a fresh folder "out".
std::vector<std::string> unpacked(const std::string& archive, std::string_view mask = "") {
    std::filesystem::remove_all("out");
    make_dir("out");
    put_file("game.rpg", archive);
    extract_lumps_matching("game.rpg", mask, "out");
    return list_folder("out", "*", all_files);
}

TEST(Archives, LumpsComeOutUnderLowerCaseNames) {
    std::string large(300001, 'x');
    large.back() = 'y';
    const std::string longest(50, 'n');
    EXPECT_THAT(
        unpacked("A.TXT" + bytes({0, 0, 0, 3, 0}) + "abc" + lump("B", large) + lump(longest, "")),
        ElementsAre("a.txt", "b", longest));
    EXPECT_EQ(file_bytes("out/a.txt"), "abc");
    EXPECT_TRUE(file_bytes("out/b") == large);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Archives, DamageEndsTheWalkAndKeepsWhatCameBefore) {
    const std::pair<std::string, std::string> cases[] = {
        {lump(std::string(51, 'n'), "x"), "corrupt lump file: lump name too long"},
        {lump("..\\X", "x"), "unsafe lump name ..\\x"},
        {lump("/tmp/x", "x"), "unsafe lump name /tmp/x"},
        {lump("..", "x"), "unsafe lump name .."},
        {lump(".", "x"), "unsafe lump name ."},
        {lump("", "x"), "unsafe lump name "},
        {lump_header("b", -1), "corrupt lump size4294967295 exceeds source size20"},
    };
    for (const auto& [damaged, line] : cases) {
        EXPECT_THAT(unpacked(lump("a", "1") + damaged + lump("z", "2")), ElementsAre("a"));
        EXPECT_EQ(log_lines().back(), line);
    }
}

TEST(Archives, ACutArchiveIsNoError) {
    EXPECT_THAT(unpacked(""), IsEmpty());
    EXPECT_THAT(unpacked("name" + bytes({0})), IsEmpty());
    EXPECT_THAT(unpacked(lump_header("a", 4) + "xy"), ElementsAre("a"));
    EXPECT_EQ(file_bytes("out/a"), bytes({'x', 'y', 0, 0}));
    // A size of exactly the archive's length is still one that the archive could hold.
    EXPECT_THAT(unpacked(lump_header("a", 8) + "xy"), ElementsAre("a"));
    EXPECT_EQ(file_bytes("out/a"), bytes({'x', 'y', 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Archives, ALumpThatCannotBeWrittenIsLoggedAndEndsTheWalk) {
    put_file("game.rpg", lump("a", "1") + lump("b", "2") + lump("c", "3"));
    put_file("out/A", "an older and longer file");
    make_dir("out/b");
    extract_lumps("game.rpg", "out");
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAre("A"));
    EXPECT_EQ(file_bytes("out/A"), "1");
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/b"));
}

TEST(Archives, OnlyAMaskWithWildcardsGoesOnAfterItsFirstMatch) {
    const std::string archive = lump("w.txt", "0") + lump("x.bin", "1") + lump("X.BIN", "2");
    EXPECT_THAT(unpacked(archive, "X.bin"), ElementsAre("x.bin"));
    EXPECT_EQ(file_bytes("out/x.bin"), "1");
    EXPECT_THAT(unpacked(archive, "?.bin"), ElementsAre("x.bin"));
    EXPECT_EQ(file_bytes("out/x.bin"), "2");
    EXPECT_TRUE(has_lump("game.rpg", "*.BIN"));
    EXPECT_FALSE(has_lump("game.rpg", "y*"));
}

TEST(Archives, OneLumpIsCopiedFromAnArchiveOrAFolder) {
    put_file("game.rpg", lump("a", "packed") + lump("b", ""));
    put_file("game/B", "loose");
    make_dir("out");
    copy_lump_to_folder("game.rpg", "a", "out");
    copy_lump_to_folder("game", "b", "out");
    copy_lump_to_folder("game", "c", "out");
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAre("a", "b"));
    EXPECT_EQ(file_bytes("out/a") + file_bytes("out/b"), "packedloose");
}

TEST(Archives, PackingSkipsMissingFilesAndLongNames) {
    put_file("in/a.txt", std::string(65536 + 258, 'a'));
    put_file("in/eightchr.abc", "b");
    put_file("list", "a.txt\r\nmissing\r\nninechars.x\na.b.cd\neightchr.abc");
    pack_lumps("list", "game.rpg", "in");
    EXPECT_TRUE(file_bytes("game.rpg") == "A.TXT" + bytes({0, 1, 0, 2, 1}) +
                                              file_bytes("in/a.txt") + lump("EIGHTCHR.ABC", "b"));
    EXPECT_THAT(log_lines(), ElementsAre("name too long: ninechars.x", " name = 9, ext = 2",
                                         "name too long: a.b.cd", " name = 1, ext = 5"));
}

TEST(Wildcards, LumpMasksAndFileMasksDiffer) {
    const struct {
        const char *name, *mask;
        bool as_lump, as_file;
    } cases[] = {
        {"ab", "a*b", false, true},    {"axyb", "a*b", true, true}, {"axbxb", "a*b", true, true},
        {"axbx", "a*b", false, false}, {"a", "a*", true, true},     {"b", "*b", false, true},
        {"ab", "a", false, false},     {"a", "a?", false, false},   {"ab", "??", true, true},
        {"AB", "ab", false, true},     {"ab", "*.*", false, true},  {"ab", "", true, false},
    };
    for (const auto& [name, mask, as_lump, as_file] : cases) {
        EXPECT_EQ(wildcard_match(name, mask), as_lump) << name << ' ' << mask;
        EXPECT_EQ(file_mask_match(name, mask), as_file) << name << ' ' << mask;
    }
}

}  // namespace
}  // namespace keldrave::test
