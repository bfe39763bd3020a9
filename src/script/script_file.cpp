/*
 * Finds a compiled script in the temporary folder, reads its header, checks it and only then loads
 * the code words behind it. Fields that the header is too short to hold keep their defaults. The
 * header's length and version decide how file offsets become word indices, so it has to be read
 * before the code. Trigger numbers are resolved separately, to an id that can then be read here.
 */
#include "script/script_file.h"

#include <cstdint>

#include "core/base/number_text.h"
#include "core/base/numbers.h"
#include "core/files/fields.h"
#include "core/files/files.h"
#include "core/files/game_paths.h"
#include "data/general/script_names.h"
#include "script/errors.h"

namespace keldrave {

namespace {

// The header lengths from which on each field is there.
constexpr int header_with_locals = 4;
constexpr int header_with_args = 6;
constexpr int header_with_version = 8;
constexpr int header_with_short_table = 10;
constexpr int header_with_long_table = 12;

constexpr int first_long_word_version = 1;
constexpr int newest_version = 2;

struct Header {
    int length = 0;
    int locals = 0;
    int args = unknown_arg_count;
    int version = 0;
    std::optional<int> string_table;  // a file offset

    bool has_long_words() const { return version >= first_long_word_version; }

    // How many code words lie before this file offset.
    std::int64_t words_before(std::int64_t offset) const {
        // With a header of 12 bytes, offset 52 is word 10 in a script of long words and word 20 in
        // one of short words. The division drops an incomplete word at the end of the file.
        return (offset - length) / (has_long_words() ? 4 : 2);
    }
};

std::optional<Path> find_script_file(int id) {
    // When both files exist, the first extension wins.
    for (const char* extension : {"ksz", "ksx"}) {
        Path file = temp_file(fmt::format("{}.{}", id, extension));
        if (file_exists(file)) return file;
    }
    return std::nullopt;
}

Header read_header(BinaryFile& file) {
    Header header;
    header.length = read_word(file);
    header.locals = larger(read_word(file), 0);
    if (header.length >= header_with_args) header.args = read_word(file);
    if (header.length >= header_with_version) header.version = read_word(file);
    // Tested for equality, as a longer header may hold a long here. A length of 11 matches neither
    // test and leaves the script without a string table.
    if (header.length == header_with_short_table) header.string_table = read_word(file);
    if (header.length >= header_with_long_table) header.string_table = read_long(file);
    return header;
}

bool check_header(const Header& header, std::int64_t file_size, int id) {
    // The length comes first because words_before subtracts it from the file size. The size test
    // below then bounds the vector that read_code allocates.
    if (!in_range(header.length, header_with_locals, file_size)) {
        Scripterr("Script {} has a bad header length", id);
    } else if (header.version > newest_version) {
        Scripterr("script{} is in an unsupported format", int_str(id));
    } else if (header.words_before(file_size) > max_script_words) {
        Scripterr("Script {} exceeds maximum size", id);
    } else {
        return true;
    }
    return false;
}

std::vector<int> read_code(BinaryFile& file, const Header& header) {
    std::vector<int> code(header.words_before(file.size()));
    // The header may be longer than the fields read from it, so the reading position need not be
    // at the code yet.
    file.seek(header.length);
    for (int& word : code) word = header.has_long_words() ? read_long(file) : read_word(file);
    return code;
}

}  // namespace

bool script_file_exists(int id) {
    return find_script_file(id).has_value();
}

std::optional<CompiledScript> read_script_file(int id) {
    const std::optional<Path> path = find_script_file(id);
    if (!path) {
        Scripterr("script id {} does not exist", id);
        return std::nullopt;
    }
    BinaryFile file = open_for_reading(*path);
    const Header header = read_header(file);
    if (!check_header(header, file.size(), id)) return std::nullopt;

    return CompiledScript{
        .code = read_code(file, header),
        .locals = header.locals,
        .args = header.args,
        .strtable = header.string_table ? wrap32(header.words_before(*header.string_table)) : 0,
    };
}

int resolve_trigger(int trigger, int table) {
    if (trigger < first_trigger_number || !file_exists(trigger_table_file(table))) return trigger;
    const std::optional<TriggerRecord> record = read_trigger_record(trigger, table);
    if (!record) return trigger;
    if (record->script == 0) Scripterr("Script {} is not imported", record->name);
    return record->script;
}

}  // namespace keldrave
