/*
 * Builds lump archives as byte strings, unpacks them into the folder "out", and compares the
 * names, the contents and the log with what unpacking one lump after the other would leave. Small
 * archives cover the format and its damage. Archives of 60 or 100 lumps cover unpacking on several
 * threads, where LimitedRoom and AppearingFile disturb the writes at a chosen lump. The log grows
 * from call to call, so tests that check it whole for several cases remove g_debug.txt in between.
 */
#include "core/files/lump_archive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/files/disk_faults.h"
#include "core/files/files.h"
#include "core/files/listing.h"
#include "core/files/wildcards.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"

namespace keldrave::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The size follows the name's closing zero as two 16-bit words, the high one first, each with its
// low byte first. A size of 300001, or 0x493E1, gives the words 4 and 0x93E1, so the bytes 4, 0,
// 0xE1, 0x93. A size of -1 gives four bytes of 0xFF.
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
    // The archive stays after the return, and so does "out": callers go on to read the files and
    // to ask has_lump about game.rpg.
    put_file("game.rpg", archive);
    extract_lumps_matching("game.rpg", mask, "out");
    return list_folder("out", "*", all_files);
}

TEST(Archives, LumpsComeOutUnderLowerCaseNames) {
    // The size needs the high word of the header, and the different last byte shows whether the
    // end of the data arrived.
    std::string large(300001, 'x');
    large.back() = 'y';
    // Fifty characters are the longest name that is accepted; the next test has 51 refused.
    const std::string longest(50, 'n');
    EXPECT_THAT(
        unpacked("A.TXT" + bytes({0, 0, 0, 3, 0}) + "abc" + lump("B", large) + lump(longest, "")),
        ElementsAre("a.txt", "b", longest));
    EXPECT_EQ(file_bytes("out/a.txt"), "abc");
    EXPECT_TRUE(file_bytes("out/b") == large);
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Archives, DamageEndsTheWalkAndKeepsWhatCameBefore) {
    // Each case stands between a good lump "a" and a good lump "z". In the last one the archive is
    // 7 + 6 + 7 = 20 bytes long, the source size in its message, and the size of -1 is read as
    // unsigned.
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
    // The archive ends before the size, so there is no lump to write.
    EXPECT_THAT(unpacked("name" + bytes({0})), IsEmpty());
    EXPECT_THAT(unpacked(lump_header("a", 4) + "xy"), ElementsAre("a"));
    // The header promises four bytes and two are there: the file gets its full size, with zeros
    // for the rest.
    EXPECT_EQ(file_bytes("out/a"), bytes({'x', 'y', 0, 0}));
    // A size of exactly the archive's length is still one that the archive could hold.
    EXPECT_THAT(unpacked(lump_header("a", 8) + "xy"), ElementsAre("a"));
    // The archive is eight bytes long: two for the name and its zero, four for the size, two of
    // data.
    EXPECT_EQ(file_bytes("out/a"), bytes({'x', 'y', 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST(Archives, ALumpThatCannotBeWrittenIsLoggedAndEndsTheWalk) {
    put_file("game.rpg", lump("a", "1") + lump("b", "2") + lump("c", "3"));
    // Lump "a" goes into the file that is there, which keeps its spelling "A" but none of its
    // longer content.
    put_file("out/A", "an older and longer file");
    // A folder in the place of lump "b" makes its writing fail. all_files leaves folders out of
    // the listing below, so "A" alone also shows that "c" was never unpacked.
    make_dir("out/b");
    extract_lumps("game.rpg", "out");
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAre("A"));
    EXPECT_EQ(file_bytes("out/A"), "1");
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/b"));
}

// Enough lumps to be unpacked on several threads, each of its own size and content.
struct ManyLumps {
    std::string archive;
    std::vector<std::string> names;  // as they come out
    std::vector<std::string> contents;
};

// Lump i holds its number and then i * 997 % 5000 letters, so lump 0 is one byte long and lump 5
// has 1 + 4985. Lump 30 takes its letters from the argument instead. The two-digit names sort in
// the order of the archive, which the comparisons with listings rely on; from 100 lumps on,
// lump100.dat would sort before lump11.dat.
ManyLumps many_lumps(int count, int size_of_30 = 1000) {
    ManyLumps lumps;
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("lump{:02}.dat", i);
        const int size = i == 30 ? size_of_30 : i * 997 % 5000;
        std::string content =
            std::to_string(i) + std::string(size, static_cast<char>('a' + i % 26));
        lumps.archive += lump(fmt::format("LUMP{:02}.DAT", i), content);
        lumps.names.push_back(name);
        lumps.contents.push_back(std::move(content));
    }
    return lumps;
}

// Checks that the first `count` of the lumps came out whole in "out".
void expect_whole(const ManyLumps& lumps, std::size_t count) {
    // The comparison is wrapped in EXPECT_TRUE so that a failure prints the name of the lump and
    // not its thousands of bytes.
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(file_bytes("out/" + lumps.names[i]) == lumps.contents[i]) << lumps.names[i];
    }
}

std::vector<std::string> first(const std::vector<std::string>& names, std::size_t count) {
    return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(Archives, ManyLumpsComeOutWholeBeforeTheDamageIsLogged) {
    const ManyLumps lumps = many_lumps(100);
    EXPECT_THAT(unpacked(lumps.archive + lump("../X", "x")), ElementsAreArray(lumps.names));
    expect_whole(lumps, 100);
    // The bad name stands in the same archive as the hundred good lumps, and must neither hold
    // them back nor be logged more than once.
    EXPECT_THAT(log_lines(), ElementsAre("unsafe lump name ../x"));
}

TEST(Archives, TheHolesOfASparseArchiveStayHolesAloneOrAmongMany) {
    constexpr std::int64_t huge = std::int64_t{1} << 30;
    constexpr std::int64_t cut = 5;  // zeros of the lump beyond the archive's end
    for (const int others : {0, 100}) {
        const ManyLumps lumps = many_lumps(others);
        const std::string start =
            lumps.archive + lump_header("huge.bin", static_cast<int>(huge)) + "data";
        // "data" is already part of the lump's 1 GiB, so its four bytes come off before the whole
        // size is added. The archive then ends five bytes short of what the header promises.
        const std::int64_t length = std::ssize(start) - 4 + huge - cut;
        std::filesystem::remove_all("out");
        make_dir("out");
        put_file("game.rpg", start);
        std::filesystem::resize_file("game.rpg", length);
        // Opening for both reading and writing keeps the content. The stream is a temporary, so it
        // is closed, and "tail" written out, before the archive is unpacked.
        std::fstream("game.rpg", std::ios::in | std::ios::out | std::ios::binary)
            .seekp(length - 4)
            .write("tail", 4);

        extract_lumps_matching("game.rpg", "", "out");
        expect_whole(lumps, others);
        EXPECT_EQ(std::filesystem::file_size("out/huge.bin"), huge);
        BinaryFile unpacked("out/huge.bin");
        EXPECT_EQ(unpacked.read_text(4), "data");
        // "tail" ends where the archive does, five bytes before the end of the lump; those five
        // must read as zeros.
        unpacked.seek(huge - cut - 4);
        EXPECT_EQ(unpacked.read_text(4 + cut), "tail" + zeros(cut));
        struct stat status {};
        stat("out/huge.bin", &status);
        EXPECT_LT(status.st_blocks * 512, 1 << 20) << others;
        EXPECT_THAT(log_lines(), IsEmpty());
    }
}

TEST(Archives, ALumpThatCannotBeWrittenAmongManyLeavesOnlyThoseBeforeIt) {
    // The path of lump 30 alone grows too long for the system.
    const ManyLumps named = [] {
        ManyLumps lumps = many_lumps(60);
        // Only the archive gets the long name. names[30] keeps the old one, which does no harm as
        // just the first 30 names are compared.
        lumps.archive.replace(lumps.archive.find("LUMP30.DAT"), 10, std::string(50, 'N'));
        return lumps;
    }();
    std::string folder = "out";
    while (folder.size() < 4000) folder += "/" + std::string(200, 'd');
    // The loop stops at 4023 characters, and this brings the folder to 4067. With a slash and a
    // name of 10 characters a path has 4078, which fits in the system's 4096; with the 50 of lump
    // 30 it has 4118. The parts are of 200 characters because a single name has a limit of its
    // own.
    folder += "/" + std::string(4096 - 30 - folder.size(), 'd');
    std::filesystem::create_directories(folder);
    // The lump ".." would be logged as unsafe if the walk came to it. It must not, as it stands
    // after the lump that fails.
    put_file("game.rpg", named.archive + lump("..", "x"));
    extract_lumps("game.rpg", folder);
    EXPECT_THAT(list_folder(folder, "*", all_files), ElementsAreArray(first(named.names, 30)));
    EXPECT_THAT(log_lines(),
                ElementsAre("cannot write lump " + folder + "/" + std::string(50, 'n')));

    // On a full disk, lump 30 is left as far as it got.
    std::filesystem::remove_all("out");
    std::filesystem::remove("g_debug.txt");
    make_dir("out");
    const ManyLumps large = many_lumps(60, 20000);
    put_file("game.rpg", large.archive + lump("..", "x"));
    in_another_process([] {
        // This limit holds for each file by itself: the lumps before 30 take far more than 12000
        // bytes together, but at most 5001 each. Lump 30 has 20002.
        fill_disk(12000);
        extract_lumps("game.rpg", "out");
    });
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAreArray(first(large.names, 31)));
    expect_whole(large, 30);
    EXPECT_EQ(file_bytes("out/lump30.dat"), large.contents[30].substr(0, 12000));
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/lump30.dat"));
}

std::int64_t size_of_first(const ManyLumps& lumps, std::size_t count) {
    std::int64_t size = 0;
    for (std::size_t i = 0; i < count; ++i) size += std::ssize(lumps.contents[i]);
    return size;
}

// One lump after the other, the first `whole` lumps fit, and `cut_to` bytes of the next.
void expect_room_ran_out_at(const ManyLumps& lumps, std::size_t whole, std::size_t cut_to) {
    EXPECT_THAT(list_folder("out", "*", all_files),
                ElementsAreArray(first(lumps.names, whole + 1)));
    expect_whole(lumps, whole);
    EXPECT_EQ(file_bytes("out/" + lumps.names[whole]), lumps.contents[whole].substr(0, cut_to));
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/" + lumps.names[whole]));
}

TEST(Archives, WhenTheRoomRunsOutWhileAThreadIsSlowTheLumpsLeftAreThoseOfLumpAfterLump) {
    const ManyLumps lumps = many_lumps(60);
    // The held lump comes before the one that no longer fits, or is that lump itself. In the first
    // case the room is 54460 bytes for lumps 0 to 19 and 100 more. While lump 1 waits, later lumps
    // use that room up, yet in the end lump 1 must be whole and nothing after lump 20 may be left.
    const struct {
        std::size_t held, whole, cut_to;
    } cases[] = {
        {1, 20, 100}, {0, 20, 0}, {19, 20, 5}, {20, 20, 7}, {3, 45, 1}, {44, 45, 3000},
    };
    for (const auto& [held, whole, cut_to] : cases) {
        SCOPED_TRACE(testing::Message() << "held " << held << ", whole " << whole);
        std::filesystem::remove_all("out");
        std::filesystem::remove("g_debug.txt");
        make_dir("out");
        put_file("game.rpg", lumps.archive + lump("..", "x"));
        {
            const LimitedRoom room("out",
                                   size_of_first(lumps, whole) + static_cast<std::int64_t>(cut_to),
                                   lumps.names[held]);
            extract_lumps("game.rpg", "out");
        }
        expect_room_ran_out_at(lumps, whole, cut_to);
    }
}

// Unpacking at once might take a file that was there for one of its own, and remove it.
TEST(Archives, AFolderThatCannotBeListedIsUnpackedLumpAfterLump) {
    const ManyLumps lumps = many_lumps(60);
    put_file("game.rpg", lumps.archive);
    // Lump 6 has the name of this file. Lump after lump, the walk ends at lump 5 and never touches
    // it.
    put_file("out/lump06.dat", "there before");
    // Both the change of user and the limited room stay in the other process.
    in_another_process([&] {
        // Root could list it all the same.
        become_ordinary_user();
        // Write and search permission without read: files can be made and opened by name, but
        // their names cannot be listed.
        std::filesystem::permissions("out", std::filesystem::perms(0333));
        std::error_code error;
        std::filesystem::directory_iterator listing("out", error);
        ASSERT_TRUE(error) << "the folder can be listed";
        // The room runs out in lump 5, after the lumps that follow it fit.
        const LimitedRoom room("out", size_of_first(lumps, 5) + 10, lumps.names[5]);
        // Lumps 0 to 4 take 9975 bytes, so lump 5 gets the last 10 of the 9985. Were the lumps
        // after it unpacked meanwhile, lump06.dat would be overwritten, or removed when they are
        // taken back.
        extract_lumps("game.rpg", "out");
    });
    // The listing that follows needs the read permission again.
    std::filesystem::permissions("out", std::filesystem::perms(0755));
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAreArray(first(lumps.names, 7)));
    expect_whole(lumps, 5);
    EXPECT_EQ(file_bytes("out/lump05.dat"), lumps.contents[5].substr(0, 10));
    EXPECT_EQ(file_bytes("out/lump06.dat"), "there before");
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/lump05.dat"));
}

TEST(Archives, AFileThatSomeoneElseMakesMeanwhileIsNotTakenForALump) {
    const ManyLumps lumps = many_lumps(60);
    put_file("game.rpg", lumps.archive);
    make_dir("out");
    {
        // With lump 5 held, the others fill the room up to lump 21, which lump after lump never
        // comes to.
        const LimitedRoom room("out", size_of_first(lumps, 20), lumps.names[5]);
        // While lump 5 waits, its 4986 bytes are free. Lump 20 takes 4942 of them and 44 are left,
        // so lump 21 is opened as well, and finds this file there.
        const AppearingFile appearing("out/lump21.dat", "someone else's");
        extract_lumps("game.rpg", "out");
    }
    // The 22 names are the 20 whole lumps, lump 20, which is left empty because the room was full
    // right after lump 19, and the other's file.
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAreArray(first(lumps.names, 22)));
    expect_whole(lumps, 20);
    EXPECT_EQ(file_bytes("out/lump20.dat"), "");
    EXPECT_EQ(file_bytes("out/lump21.dat"), "someone else's");
    EXPECT_THAT(log_lines(), ElementsAre("cannot write lump out/lump20.dat"));
}

TEST(Archives, NamesInTheFolderAlreadyAreUnpackedOneByOneAsEver) {
    const ManyLumps lumps = many_lumps(60);
    // "LUMP05.DAT" is in the folder already, and keeps its spelling.
    std::vector<std::string> with_old = lumps.names;
    with_old[5] = "LUMP05.DAT";
    // Cut out before the sorting, while an index is still the number of a lump. Capitals sort
    // before small letters, so afterwards "LUMP05.DAT" stands first.
    std::vector<std::string> with_old_before_30 = first(with_old, 30);
    std::ranges::sort(with_old);
    std::ranges::sort(with_old_before_30);
    const struct {
        bool old_file;
        const char* folder;  // made in "out" first
        std::string archive;
        std::vector<std::string> listed;
        std::vector<std::string> logged;
    } cases[] = {
        {true, "", lumps.archive, with_old, {}},
        {true,
         "out/lump30.dat",
         lumps.archive,
         with_old_before_30,
         {"cannot write lump out/lump30.dat"}},
        // Two lumps of one name: the later wins.
        {false, "", lumps.archive + lump("Lump00.dat", "later"), lumps.names, {}},
    };
    for (const auto& [old_file, folder, archive, listed, logged] : cases) {
        std::filesystem::remove_all("out");
        std::filesystem::remove("g_debug.txt");
        make_dir("out");
        // The old file has more than 9000 bytes and lump 5 only 4986, so any remains of it would
        // show.
        if (old_file)
            put_file("out/LUMP05.DAT", "an older and longer file" + std::string(9000, 'o'));
        if (*folder != '\0') make_dir(folder);
        put_file("game.rpg", archive);
        extract_lumps("game.rpg", "out");
        EXPECT_THAT(list_folder("out", "*", all_files), ElementsAreArray(listed));
        EXPECT_EQ(file_bytes(old_file ? "out/LUMP05.DAT" : "out/lump05.dat"), lumps.contents[5]);
        EXPECT_THAT(log_lines(), ElementsAreArray(logged));
    }
    // This looks at what the last case left in "out".
    EXPECT_EQ(file_bytes("out/lump00.dat"), "later");
}

TEST(Archives, OnlyAMaskWithWildcardsGoesOnAfterItsFirstMatch) {
    const std::string archive = lump("w.txt", "0") + lump("x.bin", "1") + lump("X.BIN", "2");
    // A mask without wildcards ends the walk at its first match, in any letter case, so X.BIN does
    // not come to overwrite x.bin. With "?.bin" it does, and the content becomes "2".
    EXPECT_THAT(unpacked(archive, "X.bin"), ElementsAre("x.bin"));
    EXPECT_EQ(file_bytes("out/x.bin"), "1");
    EXPECT_THAT(unpacked(archive, "?.bin"), ElementsAre("x.bin"));
    EXPECT_EQ(file_bytes("out/x.bin"), "2");
    EXPECT_TRUE(has_lump("game.rpg", "*.BIN"));
    EXPECT_FALSE(has_lump("game.rpg", "y*"));
}

TEST(Archives, OneLumpIsCopiedFromAnArchiveOrAFolder) {
    put_file("game.rpg", lump("a", "packed") + lump("b", ""));
    // A loose file is found in any letter case too, and is copied under the lower-case name.
    put_file("game/B", "loose");
    make_dir("out");
    copy_lump_to_folder("game.rpg", "a", "out");
    copy_lump_to_folder("game", "b", "out");
    copy_lump_to_folder("game", "c", "out");
    EXPECT_THAT(list_folder("out", "*", all_files), ElementsAre("a", "b"));
    EXPECT_EQ(file_bytes("out/a") + file_bytes("out/b"), "packedloose");
}

TEST(Archives, PackingSkipsMissingFilesAndLongNames) {
    // 65794 is 0x10102, so the header holds the words 1 and 0x0102 and a swap of words or bytes
    // would show.
    put_file("in/a.txt", std::string(65536 + 258, 'a'));
    put_file("in/eightchr.abc", "b");
    // The last name counts without a line end. The missing file is passed over without a log line.
    put_file("list", "a.txt\r\nmissing\r\nninechars.x\na.b.cd\neightchr.abc");
    pack_lumps("list", "game.rpg", "in");
    EXPECT_TRUE(file_bytes("game.rpg") == "A.TXT" + bytes({0, 1, 0, 2, 1}) +
                                              file_bytes("in/a.txt") + lump("EIGHTCHR.ABC", "b"));
    // The name ends at the first dot, and the dot counts as part of the extension: a.b.cd has 1
    // and 5. The longest accepted here is eightchr.abc, with 8 and 4.
    EXPECT_THAT(log_lines(), ElementsAre("name too long: ninechars.x", " name = 9, ext = 2",
                                         "name too long: a.b.cd", " name = 1, ext = 5"));
}

TEST(Wildcards, LumpMasksAndFileMasksDiffer) {
    // In a lump mask a star stands for at least one character, unless it ends the mask: "a*b" does
    // not take "ab", but "a*" takes "a". Letter case counts there, and an empty mask takes
    // everything. In a file mask a star may stand for nothing, case is ignored and *.* needs no
    // dot. "axbxb" makes the star reach past the first "b" that fits.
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
