// The names of scripts and the trigger tables, which give scripts numbers that outlast a recompile.
#pragma once

#include <optional>
#include <string>

#include "core/base/path.h"

namespace keldrave {

// Numbers from here on stand for the records of a trigger table, not for scripts.
constexpr int first_trigger_number = 16384;

struct TriggerRecord {
    int script = 0;  // 0 when the script was not imported into the game
    std::string name;
};

Path trigger_table_file(int table);

// Nothing when the table does not hold that trigger number.
std::optional<TriggerRecord> read_trigger_record(int trigger, int table);

// What to call a script or, with a table above 0, a trigger. A name in brackets means that there
// is no such script.
std::string get_script_name(int id, int trigger_table = 0);

// Names are remembered for as long as `game_base` stays the same, which it may from game to game.
void clear_script_name_cache();

}  // namespace keldrave
