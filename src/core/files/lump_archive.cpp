#include "core/files/lump_archive.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/base/debug_log.h"
#include "core/base/text.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/letter_case.h"
#include "core/files/wildcards.h"
#include "core/files/write_failure.h"

namespace keldrave {
namespace {

constexpr std::size_t max_name_length = 50;
constexpr std::size_t max_packed_stem_length = 8;
constexpr std::size_t max_packed_extension_length = 4;  // with its dot

// Below this many lumps for each, a thread costs more than it saves.
constexpr std::size_t lumps_per_worker = 16;
constexpr std::size_t max_workers = 4;
// Far more than any game has. An archive of more tiny lumps is unpacked one by one, so that the
// list of them cannot take memory out of proportion to the archive.
constexpr std::size_t max_lumps_at_once = 20'000;

struct Lump {
    std::string name;
    std::int64_t header = 0;  // where it starts in the archive, with its name
    std::int64_t data = 0;    // where its data starts
    std::int64_t size = 0;
};

// An archive, read from one lump to the next. The headers are read through `file`, and the lumps
// are copied out of `source`, which never moves.
struct Walk {
    BinaryFile file;
    Stream source;
    std::int64_t length = 0;
    std::int64_t next_lump = 0;
    // The line for the log, when the walk has come to damage.
    std::string damage;
};

Walk start_walk(const Path& archive) {
    Walk walk = {.file = open_for_reading(archive)};
    walk.length = walk.file.size();
    if (walk.length > 0) walk.source = open_stream(resolve_case(archive), OpenMode::read);
    return walk;
}

void restart(Walk& walk) {
    walk.next_lump = 0;
    walk.damage.clear();
}

bool at_end(const Walk& walk) {
    return walk.file.position() >= walk.length;
}

// Gives up one character beyond the longest name.
std::string read_name(Walk& walk) {
    std::string name;
    while (name.size() <= max_name_length) {
        const int code = read_byte(walk.file);
        if (code == 0 || at_end(walk)) break;
        name += static_cast<char>(code);
    }
    return lower_case(name);
}

// Whether unpacking it would give a file right inside the chosen folder.
bool is_safe_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

std::int64_t read_size(BinaryFile& file) {
    const auto high = static_cast<std::uint16_t>(read_word(file));
    const auto low = static_cast<std::uint16_t>(read_word(file));
    return std::int64_t{high} << 16 | low;
}

void write_size(BinaryFile& file, std::int64_t size) {
    write_word(file, static_cast<std::uint16_t>(size >> 16));
    write_word(file, static_cast<std::uint16_t>(size));
}

// Nothing at the end of the archive, or where it is damaged; then `walk.damage` says which.
std::optional<Lump> read_next_lump(Walk& walk) {
    // One stray byte at the end is not worth a line in the log.
    if (walk.next_lump + 1 >= walk.length) return std::nullopt;
    walk.file.seek(walk.next_lump);
    Lump lump = {.header = walk.next_lump};
    lump.name = read_name(walk);
    if (lump.name.size() > max_name_length) {
        walk.damage = "corrupt lump file: lump name too long";
        return std::nullopt;
    }
    if (!is_safe_name(lump.name)) {
        walk.damage = "unsafe lump name " + lump.name;
        return std::nullopt;
    }
    if (at_end(walk)) return std::nullopt;
    lump.size = read_size(walk.file);
    if (lump.size > walk.length) {
        walk.damage =
            fmt::format("corrupt lump size{} exceeds source size{}", lump.size, walk.length);
        return std::nullopt;
    }
    lump.data = walk.file.position();
    walk.next_lump = lump.data + lump.size;
    return lump;
}

// The mask is in lower case.
std::optional<Lump> find_next_lump(Walk& walk, std::string_view mask) {
    std::optional<Lump> lump = read_next_lump(walk);
    while (lump && !wildcard_match(lump->name, mask)) lump = read_next_lump(walk);
    return lump;
}

void log_damage(const Walk& walk) {
    if (!walk.damage.empty()) debug_log(walk.damage);
}

void report_failure(RangeWrite outcome, const Path& file) {
    if (outcome == RangeWrite::write_failed) report_write_failure();
    debug_log("cannot write lump {}", file.string());
}

// The lumps that a walk would unpack, and the damage that it would then come to.
struct Plan {
    std::vector<Lump> lumps;
    std::string damage;
    bool too_many = false;
};

Plan plan_unpacking(Walk& walk, std::string_view mask, bool first_only) {
    Plan plan;
    while (std::optional<Lump> lump = find_next_lump(walk, mask)) {
        if (plan.lumps.size() == max_lumps_at_once) {
            plan.too_many = true;
            return plan;
        }
        plan.lumps.push_back(std::move(*lump));
        if (first_only) return plan;
    }
    plan.damage = walk.damage;
    return plan;
}

// A folder that cannot be listed would look empty to `FolderSpellings`.
bool can_be_listed(const Path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
    }
    return !error;
}

// Then the lumps can be written in any order, and at once, with the same outcome as one by one.
bool can_unpack_at_once(const Plan& plan, const FolderSpellings& spellings, const Path& folder) {
    if (plan.too_many) return false;
    std::unordered_set<std::string_view> names;
    const bool all_new = std::ranges::all_of(plan.lumps, [&](const Lump& lump) {
        return !spellings.contains(lump.name) && names.insert(lump.name).second;
    });
    return all_new && can_be_listed(folder);
}

// The work of the threads that unpack at once. Nothing in it logs or touches shared state.
struct Unpacking {
    const std::vector<Lump>& lumps;
    std::FILE* source = nullptr;
    const Path& folder;
    // Each is set by the thread that took the lump, and stays empty for a lump that none took.
    std::vector<std::optional<RangeWrite>> outcomes;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
};

// Lumps are taken in their order, so once one has failed, every lump before it has been taken and
// is finished. Each gets a file that it creates, so that a name that someone else has taken in
// the meantime is left alone, and what the threads made can be told from what was there.
void work_through(Unpacking& work) {
    while (!work.failed.load()) {
        const std::size_t index = work.next.fetch_add(1);
        if (index >= work.lumps.size()) return;
        const Lump& lump = work.lumps[index];
        const RangeWrite outcome = write_file_from_range(work.folder / lump.name, OpenMode::create,
                                                         work.source, lump.data, lump.size);
        work.outcomes[index] = outcome;
        if (outcome != RangeWrite::written) work.failed.store(true);
    }
}

std::size_t worker_count(std::size_t lumps) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp(lumps / lumps_per_worker, std::size_t{1}, std::min(max_workers, cores));
}

// The calling thread is one of them.
void run_workers(Unpacking& work) {
    const std::size_t workers = worker_count(work.lumps.size());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) {
        try {
            helpers.emplace_back([&work] { work_through(work); });
        } catch (const std::system_error&) {
            break;  // the threads there are will do
        }
    }
    work_through(work);
}

bool made_a_file(std::optional<RangeWrite> outcome) {
    return outcome == RangeWrite::written || outcome == RangeWrite::write_failed;
}

// Writes every lump of the plan into a new file of its own, and logs nothing. Gives the first lump
// that was not written, if any, once its file and those of every lump after it are gone again: then
// the folder is as unpacking one lump after the other would have left it just before that lump,
// whatever the threads did meanwhile. A lump may have failed only because others took the room
// before it, or a name may have been taken since the folder was listed.
std::optional<std::size_t> unpack_at_once(const Plan& plan, std::FILE* source, const Path& folder) {
    Unpacking work = {.lumps = plan.lumps,
                      .source = source,
                      .folder = folder,
                      .outcomes = std::vector<std::optional<RangeWrite>>(plan.lumps.size())};
    run_workers(work);
    const auto unwritten = std::ranges::find_if(
        work.outcomes,
        [](std::optional<RangeWrite> outcome) { return outcome != RangeWrite::written; });
    if (unwritten == work.outcomes.end()) return std::nullopt;
    const auto first = static_cast<std::size_t>(unwritten - work.outcomes.begin());
    for (std::size_t later = first; later < plan.lumps.size(); ++later) {
        if (!made_a_file(work.outcomes[later])) continue;
        std::error_code ignored;
        std::filesystem::remove(folder / plan.lumps[later].name, ignored);
    }
    return first;
}

bool unpack(const Walk& walk, const Lump& lump, const Path& file) {
    const RangeWrite outcome =
        write_file_from_range(file, OpenMode::rewrite, walk.source.get(), lump.data, lump.size);
    if (outcome == RangeWrite::written) return true;
    report_failure(outcome, file);
    return false;
}

// Writing into the folder may change what the walk reads next (the archive may be among the
// files), so each lump is written before the next is looked for.
void unpack_one_by_one(Walk& walk, std::string_view mask, bool first_only, const Path& folder,
                       const FolderSpellings& spellings) {
    while (const std::optional<Lump> lump = find_next_lump(walk, mask)) {
        if (!unpack(walk, *lump, folder / spellings.of(lump->name)) || first_only) return;
    }
    log_damage(walk);
}

bool check_packed_name(std::string_view name) {
    const std::size_t stem = std::min(name.find('.'), name.size());
    const std::size_t extension = name.size() - stem;
    if (stem <= max_packed_stem_length && extension <= max_packed_extension_length) return true;
    debug_log("name too long: {}", name);
    debug_log(" name = {}, ext = {}", stem, extension);
    return false;
}

void pack(BinaryFile& archive, std::string_view name, BinaryFile& source) {
    archive.write(upper_case(name));
    write_byte(archive, 0);
    write_size(archive, source.size());
    archive.write_from(source, source.size());
}

}  // namespace

void extract_lumps(const Path& archive, const Path& folder) {
    extract_lumps_matching(archive, "", folder);
}

void extract_lumps_matching(const Path& archive, std::string_view mask, const Path& folder) {
    const bool first_only = !mask.empty() && mask.find_first_of("*?") == std::string_view::npos;
    const std::string lower_case_mask = lower_case(mask);
    const Path destination = resolve_case(folder);
    const FolderSpellings spellings(destination / ".");
    Walk walk = start_walk(archive);
    const Plan plan = plan_unpacking(walk, lower_case_mask, first_only);
    restart(walk);
    if (can_unpack_at_once(plan, spellings, destination)) {
        const std::optional<std::size_t> unwritten =
            unpack_at_once(plan, walk.source.get(), destination);
        if (!unwritten) {
            if (!plan.damage.empty()) debug_log(plan.damage);
            return;
        }
        // The rest goes as it would have gone without the threads.
        walk.next_lump = plan.lumps[*unwritten].header;
    }
    unpack_one_by_one(walk, lower_case_mask, first_only, destination, spellings);
}

bool has_lump(const Path& archive, std::string_view mask) {
    Walk walk = start_walk(archive);
    const bool found = find_next_lump(walk, lower_case(mask)).has_value();
    log_damage(walk);
    return found;
}

void copy_lump_to_folder(const Path& source, std::string_view lump, const Path& folder) {
    if (is_directory(source)) {
        copy_file(source / lump, folder / lump);
    } else {
        extract_lumps_matching(source, lump, folder);
    }
}

void pack_lumps(const Path& list_file, const Path& archive, const Path& folder) {
    if (!file_readable(list_file)) return;
    const std::vector<std::string> names = read_lines(list_file);
    BinaryFile destination(archive, OpenMode::rewrite);
    if (!destination) return;
    for (const std::string& name : names) {
        if (!check_packed_name(name)) continue;
        if (BinaryFile source(folder / name); source) pack(destination, name, source);
    }
}

}  // namespace keldrave
