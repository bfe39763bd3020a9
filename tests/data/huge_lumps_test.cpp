// Lumps that claim a length far beyond anything they hold, and take no room on the disk: they cost
// what their records can use, and are left as they are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "data/encoding/record_sizes.h"
#include "data/general/general_data.h"
#include "data/map/formation_sets.h"
#include "data/map/map_lumps.h"
#include "data/text/global_texts.h"
#include "data/text/names.h"
#include "data/upgrade/new_lumps.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/mishaps.h"
#include "support/open_game.h"

namespace keldrave::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// What a lump of more than the cap may cost: the cap itself at most, and what the sanitizers add.
constexpr std::int64_t most_memory = max_lump_bytes + (32 << 20);

struct HugeLump {
    std::string_view what;
    Path (*lump)();
    std::string start;  // the lump's content before it is made huge
    // Runs with the lump made huge, and checks what a player or author would see.
    std::function<void(std::uintmax_t length)> use;
};

std::int64_t room_taken(const Path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return std::int64_t{status.st_blocks} * 512;
}

std::string song_record(std::string_view name) {
    return words({static_cast<int>(name.size())}) + std::string(name) +
           zeros(max_song_name_length - name.size());
}

const HugeLump huge_lumps[] = {
    {"global texts", [] { return game_lump(".stt"); }, zeros(11) + bytes({5}) + "Magic" + zeros(5),
     [](std::uintmax_t) {
         clear_global_text_cache();
         EXPECT_EQ(read_global_string(texts::mp), "Magic");
         // Blank, not the fallback: the lump is long enough to hold it.
         EXPECT_EQ(read_global_string(texts::level), "");
         EXPECT_EQ(load_global_strings().texts[1], "Magic");
         clear_global_text_cache();
     }},
    {"record sizes", [] { return work_file("binsize.bin"); },
     words({122, 84, 32, 34, 50, 48, 64, 96, 400}),
     [](std::uintmax_t length) {
         EXPECT_TRUE(set_binsize(BinSize::menu, 48));
         EXPECT_THAT(log_lines(), IsEmpty());
         EXPECT_FALSE(set_binsize(BinSize::menu, 40));
         EXPECT_EQ(get_binsize(BinSize::menu), 48);
         EXPECT_THAT(log_lines("rpgfix: impossible size"),
                     ElementsAre(fmt::format(" of {} bytes in {}", length,
                                             work_file("binsize.bin").string())));
     }},
    {"formation sets of a map", [] { return get_map_lump_name(0, MapLump::foemap); },
     "eleven byte" + bytes({1, 2, 3, 200}),
     [](std::uintmax_t) {
         const Foemap foemap = load_foemap(0, 4).value();
         EXPECT_EQ(foemap.sets, (std::vector<std::uint8_t>{1, 2, 3, 200}));
         EXPECT_EQ(read_formation_set(foemap, {1, 1}, 2), 200);
         EXPECT_EQ(load_foemap(0, 6).value().sets.size(), 6U);
     }},
    {"old song names", [] { return game_lump(".sng"); }, "\"One, two\",Three\r\n",
     [](std::uintmax_t) {
         fs::remove(work_file("songdata.bin"));
         add_song_names();
         // The third name runs on to the end of the lump, and is cut to what a record holds.
         EXPECT_EQ(gen[Gen::last_song], 2);
         EXPECT_EQ(file_bytes(work_file("songdata.bin")),
                   song_record("One, two") + song_record("Three") +
                       song_record(zeros(max_song_name_length)));
     }},
};

TEST(HugeLumps, CostWhatTheirRecordsCanUseAndAreLeftAsTheyAre) {
    for (const HugeLump& huge : huge_lumps) {
        for (const std::uintmax_t length : {std::uintmax_t{1} << 30, std::uintmax_t{4} << 30}) {
            open_game();
            fs::remove("g_debug.txt");
            const Path lump = huge.lump();
            put_file(lump, huge.start);
            fs::resize_file(lump, length);
            in_another_process([&] {
                EXPECT_LT(memory_taken([&] { huge.use(length); }), most_memory) << huge.what;
            });
            EXPECT_EQ(fs::file_size(lump), length) << huge.what;
            EXPECT_LT(room_taken(lump), 1 << 20) << huge.what;
            EXPECT_EQ(BinaryFile(lump).read_text(huge.start.size()), huge.start) << huge.what;
        }
    }
}

TEST(HugeLumps, RecordSizesThatCannotBeReadAreKept) {
    open_game();
    const std::string sizes = words({122, 84, 32});
    put_file(work_file("binsize.bin"), sizes);
    fs::permissions(work_file("binsize.bin"), fs::perms::none);
    in_another_process([] {
        become_ordinary_user();
        EXPECT_FALSE(set_binsize(BinSize::menu, 48));
    });
    fs::permissions(work_file("binsize.bin"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(file_bytes(work_file("binsize.bin")), sizes);
}

}  // namespace
}  // namespace keldrave::test
