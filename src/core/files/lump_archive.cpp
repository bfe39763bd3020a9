#include "core/files/lump_archive.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/debug_log.h"
#include "core/base/text.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/letter_case.h"
#include "core/files/wildcards.h"

namespace keldrave {
namespace {

constexpr std::size_t max_name_length = 50;
constexpr std::size_t max_packed_stem_length = 8;
constexpr std::size_t max_packed_extension_length = 4;  // with its dot

struct Lump {
    std::string name;
    std::int64_t size = 0;
};

// An archive, read from one lump to the next.
struct Walk {
    BinaryFile file;
    std::int64_t length = 0;
    std::int64_t next_lump = 0;
};

Walk start_walk(const Path& archive) {
    Walk walk = {.file = open_for_reading(archive)};
    walk.length = walk.file.size();
    return walk;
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

// Leaves the file at the lump's data. Nothing at the end of the archive, or where it is damaged.
std::optional<Lump> read_next_lump(Walk& walk) {
    // One stray byte at the end is not worth a line in the log.
    if (walk.next_lump + 1 >= walk.length) return std::nullopt;
    walk.file.seek(walk.next_lump);
    Lump lump = {.name = read_name(walk)};
    if (lump.name.size() > max_name_length) {
        debug_log("corrupt lump file: lump name too long");
        return std::nullopt;
    }
    if (!is_safe_name(lump.name)) {
        debug_log("unsafe lump name {}", lump.name);
        return std::nullopt;
    }
    if (at_end(walk)) return std::nullopt;
    lump.size = read_size(walk.file);
    if (lump.size > walk.length) {
        debug_log("corrupt lump size{} exceeds source size{}", lump.size, walk.length);
        return std::nullopt;
    }
    walk.next_lump = walk.file.position() + lump.size;
    return lump;
}

std::optional<Lump> find_next_lump(Walk& walk, std::string_view mask) {
    std::optional<Lump> lump = read_next_lump(walk);
    while (lump && !wildcard_match(lump->name, lower_case(mask))) lump = read_next_lump(walk);
    return lump;
}

bool unpack(Walk& walk, const Lump& lump, const Path& file) {
    BinaryFile destination(open_stream(file, OpenMode::rewrite));
    destination.write_from(walk.file, lump.size);
    if (destination.flush()) return true;
    debug_log("cannot write lump {}", file.string());
    return false;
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
    const Path destination = resolve_case(folder);
    const FolderSpellings spellings(destination / ".");
    Walk walk = start_walk(archive);
    while (const std::optional<Lump> lump = find_next_lump(walk, mask)) {
        if (!unpack(walk, *lump, destination / spellings.of(lump->name)) || first_only) return;
    }
}

bool has_lump(const Path& archive, std::string_view mask) {
    Walk walk = start_walk(archive);
    return find_next_lump(walk, mask).has_value();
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
