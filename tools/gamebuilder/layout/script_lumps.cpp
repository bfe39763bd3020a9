// The archive of compiled scripts, their names and the trigger table.

#include "gamebuilder/layout/layout.h"

namespace keldrave::builder {

void add_script_lumps(Lumps& lumps, const GameBuilder& game) {
    Lumps files;
    std::vector<ScriptName> names;
    for (const auto& [id, script] : game.scripts) {
        files[script_file_name(id, script)] = assemble(script);
        if (!script.name.empty()) names.push_back({id, script.name});
    }
    if (!files.empty()) lumps[".ksp"] = archive_of(files);
    lumps["plotscr.lst"] = script_name_table(names);
    if (!game.triggers.empty()) lumps["lookup1.bin"] = script_name_table(game.triggers);
}

}  // namespace keldrave::builder
