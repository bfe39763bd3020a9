// Compiled scripts on disk, and the trigger tables that lead to them.
//
// A script is "<id>.ksz" or "<id>.ksx" in the temporary folder. All values are little-endian, and
// the header holds only the fields that its length leaves room for:
//
//   byte 0  int16  header length
//   byte 2  int16  locals, arguments included
//   byte 4  int16  arguments
//   byte 6  int16  format version: up to 0 the code words have 16 bits, in 1 and 2 they have 32
//   byte 8  int32  file offset of the string table; an int16 in a header of 10 bytes
//   then the code words, up to the end of the file
#pragma once

#include <optional>
#include <vector>

namespace keldrave {

constexpr int no_script = 0;
constexpr int max_script_words = 65536;

// The argument count of a script whose header does not give it.
constexpr int unknown_arg_count = 999;

// The table through which the game's own data names its scripts.
constexpr int game_trigger_table = 1;

struct CompiledScript {
    std::vector<int> code;
    int locals = 0;
    int args = unknown_arg_count;
    int strtable = 0;  // word index of the string table in the code, 0 for none

    int size() const { return static_cast<int>(code.size()); }
};

bool script_file_exists(int id);

// Reports a script error when it gives nothing.
std::optional<CompiledScript> read_script_file(int id);

// The script id behind a trigger number. A number that is an id already, or that the table does
// not hold, comes back as it is. A script that was never imported is reported and gives 0.
int resolve_trigger(int trigger, int table);

}  // namespace keldrave
