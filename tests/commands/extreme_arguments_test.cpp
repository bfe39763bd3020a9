// These find their faults under the sanitizers. Without them they find only crashes and hangs.
#include <algorithm>
#include <array>
#include <memory>

#include "commands/scripted_play.h"
#include "data/combat/enemies.h"
#include "data/general/general_data.h"
#include "data/map/map_header.h"
#include "data/map/npcs.h"
#include "party/menus/menu_stack.h"
#include "party/rules/inventory.h"
#include "script/command_table.h"
#include "script/instances.h"
#include "script/plot_strings.h"

namespace keldrave::test {
namespace {

// Script id + 1 calls command id with its own six arguments.
GameBuilder game_of_all_commands() {
    // The map, box and spell list give the commands something to act on. No script may be added
    // before the loop, or the ids would no longer be command id + 1.
    GameBuilder game;
    game.general.caterpillar = true;
    game.map(0).add_npc({2, 2}, {.movement = builder::Movement::chase});
    game.map(0).layers[0].set({1, 1}, builder::first_animated_tile[0]);
    game.box(1).lines = {"Hello."};
    game.hero(0).spell_lists[0].name = "Magic";
    for (int id = 0; id < command_id_count; ++id) {
        game.add_script({BuiltIn{id}(local_var(0), local_var(1), local_var(2), local_var(3),
                                     local_var(4), local_var(5))},
                        6);
    }
    return game;
}

// Keeps one game running over many calls, so that the damage of one command meets the next. call()
// starts a game when there is none or the last one has finished. store() does not, so a game must
// already be running.
class Sweep {
public:
    // Runs the command and then a few ticks of the map, with the player trying to walk.
    void call(int id, int first, int second, int rest) {
        if (!play_ || play_->finished()) start_game();
        ASSERT_TRUE(start_trigger(id + 1, "test", {first, second, rest, rest, rest, rest}));
        for (int tick = 0; tick < 3; ++tick) {
            leave_screens();
            if (tick == 0 && !play_->finished()) play_->tap(Key::right);
        }
        // A command may leave its script waiting, and that script would otherwise run on into the
        // next call. Menus that let the game go on stay open, which keeps their handles valid.
        release_all_scripts();
        if (!top_menu_allows_gameplay()) close_all_menus();
    }

    void call(CommandId id, int first, int second, int rest) {
        call(to_int(id), first, second, rest);
    }

    // Runs the command without any tick.
    void store(CommandId id, std::initializer_list<int> args) {
        // Arguments beyond those given keep what an earlier command left in them.
        std::ranges::copy(args, command_args.begin());
        run_command(to_int(id), static_cast<int>(args.size()));
    }

    void start_game() {
        // Without this the new Play would be built while the old one still exists, since the
        // assignment destroys the old one last.
        play_.reset();
        play_ = std::make_unique<Play>(game_);
        plot_strings[0].text = "Text";
        plot_strings[0].bits.set();
    }

private:
    // Enter wins a battle and accepts a name; Escape leaves all else.
    void leave_screens() {
        // Escape comes on tries 0, 4, 8 and so on, with three Enters between. The limit turns a
        // screen that never closes into a failure instead of a hang.
        for (int tries = 0; !play_->finished() && !play_->tick_on_map(); ++tries) {
            ASSERT_LT(tries, 1000);
            if (!play_->finished()) play_->tap(tries % 4 == 0 ? Key::escape : Key::enter);
        }
    }

    GameBuilder game_ = game_of_all_commands();
    std::unique_ptr<Play> play_;
};

constexpr int ids_in_a_case = 20;

class EveryCommand : public testing::TestWithParam<int> {};

TEST_P(EveryCommand, SurvivesExtremeArguments) {
    Sweep sweep;
    // So that 1 is the handle of a menu and of an item.
    sweep.call(CommandId::create_menu, 0, 0, 0);
    sweep.call(CommandId::add_menu_item, 1, 0, 0);
    for (int id = GetParam(); id < std::min(GetParam() + ids_in_a_case, command_id_count); ++id) {
        SCOPED_TRACE(id);
        if (CommandId{id} == CommandId::game_over) {
            // Only once, as a new game takes long to start.
            sweep.call(id, lowest, highest, lowest);
            continue;
        }
        // The loops make 5 * 3 * 2 = 30 calls for a command.
        for (const int first : {0, 1, -1, lowest, highest}) {
            for (const int second : {1, lowest, highest}) {
                for (const int rest : {lowest, highest}) sweep.call(id, first, second, rest);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, EveryCommand, testing::Range(0, command_id_count, ids_in_a_case),
                         testing::PrintToStringParamName());

class EveryField : public testing::TestWithParam<int> {};

TEST_P(EveryField, SurvivesAnExtremeValue) {
    const int value = GetParam();
    Sweep sweep;
    for (int field = 0; field < npc_field_count; ++field) {
        sweep.call(CommandId::set_npc_field, 0, field, value);
    }

    sweep.call(CommandId::create_menu, 0, 0, 0);
    // The real handles are read here because the calls before may have used up any number of them.
    const int menu = menu_stack.at(0).handle;
    sweep.call(CommandId::add_menu_item, menu, 0, 0);
    const int item = menu_stack.at(0).items[0].handle;
    for (int offset = 31; offset >= 12; --offset) {
        sweep.call(CommandId::write_menu_item_int, item, offset, value);
        if (offset != 15) sweep.call(CommandId::write_menu_int, menu, offset, value);  // the flags
    }

    // A fresh game keeps the NPC and menu values written above from mixing with the general words.
    sweep.start_game();
    for (int word = 0; word < gen_public_size; ++word) {
        sweep.call(CommandId::write_general_word, word, value, 0);
    }
    // The loop above also overwrote the camera mode. Now the modes 0 to 3 run while the other
    // words still hold the extreme value.
    for (int mode = 0; mode <= 3; ++mode) {
        sweep.call(CommandId::write_general_word, to_int(Gen::camera_mode), mode, 0);
    }

    sweep.start_game();
    for (int word = 0; word < map_header_public_size; ++word) {
        sweep.call(CommandId::write_map_header_word, word, value, 0);
    }
}

TEST_P(EveryField, OfTheHeroAndTheEnemySurvivesScreensABattleAndASave) {
    const int value = GetParam();
    Sweep sweep;
    sweep.start_game();
    // Starting at mp leaves the stats numbered before it as they were.
    for (int stat = to_int(Stat::mp); stat < numbered_stat_count; ++stat) {
        sweep.store(CommandId::set_hero_stat, {0, stat, value, 0});
        sweep.store(CommandId::set_hero_stat, {0, stat, value, 1});
    }
    for (int word = 0; word < enemy_record_words; ++word) {
        // The shift brings the value into the range of a 16-bit word: the highest int becomes
        // 32767, the lowest -32768, and -1 stays -1.
        sweep.store(CommandId::write_enemy_word, {0, word, value >> 16});
    }
    sweep.store(CommandId::write_spell_entry, {0, 0, 0, value});
    sweep.store(CommandId::set_level_mp, {0, 0, value});
    sweep.store(CommandId::add_money, {value});

    // The values were stored without a tick, so these screens are the first to meet them, all at
    // once.
    for (const CommandId id : {CommandId::status_screen, CommandId::spells_screen,
                               CommandId::equip_screen, CommandId::open_shop}) {
        sweep.call(id, 0, 0, 0);
    }
    sweep.call(CommandId::save_into_slot, 1, 0, 0);
    // The timer ends a battle that nobody can win.
    sweep.store(CommandId::set_timer, {0, 300, 1, -1, -1, 1});
    sweep.call(CommandId::fight_formation, 0, 0, 0);
    sweep.call(CommandId::load_slot, 1, 0, 0);
    // The gold must come back from the slot unchanged, a negative amount included.
    EXPECT_EQ(gold, value);
}

INSTANTIATE_TEST_SUITE_P(Of, EveryField, testing::Values(lowest, -1, highest));

}  // namespace
}  // namespace keldrave::test
