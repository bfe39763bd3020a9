// Compiled scripts, sound or damaged, that run the real commands in the crowded game.

#include "gamebuilder/commands.h"
#include "support/crowded_game.h"
#include "support/player.h"
#include "support/sandbox.h"
#include "support/scenario.h"

using namespace keldrave;
using namespace keldrave::builder;
using namespace keldrave::fuzz;

namespace {

constexpr int starter_id = first_opening + opening_count;
constexpr int ticks_between_scripts = 6;

// Most games open a menu before their scripts start, and reopen it whenever the keys have closed
// it: the commands on menus and their items need one to work on.
bool keeps_a_menu(const Scenario& scenario) {
    return scenario.edition % 4 != 0;
}

// Handles cannot be guessed, so two locals start with those of a menu and of one of its items.
Expr find_handles(bool reopens_menu) {
    Exprs body;
    if (reopens_menu) body.push_back(if_(cmd::top_menu() == 0, {cmd::open_menu(1)}));
    body.push_back(set_var(local_var(2), cmd::top_menu()));
    body.push_back(set_var(local_var(3), cmd::selected_menu_item(local_var(2))));
    return do_(body);
}

// The statements take the place of the game's event scripts, a share for each.
Lumps compiled_scripts(const Scenario& scenario) {
    Lumps files;
    std::span<const Statement> rest = scenario.statements;
    for (int id = 1; id <= event_script_count; ++id) {
        const std::size_t share = rest.size() / (event_script_count + 1 - id);
        const Script script = {.args = 2,
                               .body = {find_handles(keeps_a_menu(scenario)),
                                        do_(compile_statements(rest.first(share)))}};
        files[script_file_name(id, script)] = assemble(script);
        rest = rest.subspan(share);
    }
    return files;
}

// Timers start one script after the other, so that one that waits for ever holds none of them up.
Script starter(const Scenario& scenario) {
    Script script = {
        .body = {call_script(first_opening), cmd::teleport(scenario.opening % 3, 5, 5)}};
    for (int id = 1; id <= event_script_count; ++id) {
        script.body.push_back(cmd::set_timer(id + 6, id, ticks_between_scripts, id, -1, 0));
    }
    if (keeps_a_menu(scenario)) script.body.push_back(cmd::open_menu(1));
    return script;
}

Lumps game_without_event_scripts() {
    GameBuilder game = crowded_game();
    for (int id = 1; id <= event_script_count; ++id) game.scripts.erase(id);
    game.general.new_game_script = starter_id;
    return game.lumps();
}

// Some runs turn the script debugger on from the start, as its list or as its full view, which
// stops play at every tick and steps through the scripts on the keys that follow.
Keys debugger_switch(const Scenario& scenario) {
    const Keys press_f10 = {to_int(Key::f10), to_int(Key::none)};
    Keys keys;
    for (int level = scenario.edition / 4 % 3; level > 0; --level) {
        keys.insert(keys.end(), press_f10.begin(), press_f10.end());
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Lumps game = game_without_event_scripts();
    Scenario scenario = read_scenario({data, size});
    Lumps scripts = compiled_scripts(scenario);
    apply_patches(scenario.patches, scripts);
    scripts[script_file_name(starter_id, {})] = assemble(starter(scenario));

    Lumps lumps = game;
    lumps.at("game.ksp") += archive_of(scripts);
    const Sandbox sandbox;
    write_lumps("game.rpgdir", lumps);
    const Keys switch_on = debugger_switch(scenario);
    scenario.keys.insert(scenario.keys.begin(), switch_on.begin(), switch_on.end());
    play("game.rpgdir", scenario.keys);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return mutate_scenario(script_recipe, {data, room}, size, seed);
}
