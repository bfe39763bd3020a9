/*
 * Checks the script debugger: the text that says where each script stands, the step keys and the
 * views on screen. The fixture adds small scripts to Engine, and map_ticks plays the part of the
 * game's loop, calling the debugger before and after the interpreter. Driver runs that loop while
 * a test taps keys and reads back the state text, the notes or the screen. The step tests start
 * their scripts and set the debug level before they make the Driver, so its first tick already
 * finds something to step through.
 */
#include "script/debugger/debugger.h"

#include "core/input/frame_timing.h"
#include "core/video/pages.h"
#include "core/video/palette.h"
#include "core/video/present.h"
#include "core/video/ui_colors.h"
#include "script/cache.h"
#include "script/command_state.h"
#include "script/command_table.h"
#include "script/debugger/state_text.h"
#include "script/engine.h"
#include "script/interpreter/interpreter.h"
#include "script/value_stack.h"
#include "script/variables.h"
#include "support/driver.h"

namespace keldrave::test {
namespace {

using namespace builder::dsl;
using builder::dsl::call_script;
using testing::ElementsAre;

const Expr a = local_var(0);
// Stops a script in the middle of whatever statement holds it, which makes the path to that place
// visible; the state text calls this command cmd1.
const Expr waiting = cmd::wait(5);

constexpr int caption_color = 1;
constexpr int value_color = 2;
constexpr int selected_color = 3;
constexpr int heap_color = 4;

class Debugger : public Engine {
protected:
    Debugger() {
        ui_colors[UiColor::text] = caption_color;
        ui_colors[UiColor::description] = value_color;
        ui_colors[UiColor::selected] = selected_color;
        ui_colors[UiColor::selected_blink] = heap_color;
        set_palette({0x000000, 0xffffff, 0x60e060, 0xffff40, 0xff8040});
    }

    // main calls twice(3) and twice(4), and then waits.
    void start_nested_scripts() {
        put_script(1, {.name = "main",
                       .body = {for_(a, 3, 4, {note(call_script(2, {a}))}), note(9), waiting}});
        put_script(2, {.name = "twice", .args = 1, .body = {return_(a * 2)}});
        start_trigger(1, "map");
        // At the full level map_ticks calls debug_step before each interpreter run, so the keys
        // decide how far the scripts go.
        script_debug_flags.level = DebugLevel::full;
    }

    // The debugger's part in the ticks of map mode.
    static void map_ticks() {
        for (;;) {
            setwait(18);
            if (script_debug_flags.level == DebugLevel::full) debug_step(DebugReason::map_tick);
            run_interpreter();
            clear_page(draw_page);
            if (script_debug_flags.level != DebugLevel::off) debug_viewer(ViewerMode::draw_only);
            flip_pages();
            dowait();
        }
    }

    // Where the scripts stand after each of the keys.
    static Texts stops(Driver& player, const std::vector<Key>& keys) {
        Texts texts;
        for (const Key key : keys) {
            player.tap(key);
            texts.push_back(script_state_text());
        }
        return texts;
    }
};

TEST_F(Debugger, StateTextNamesEveryEnclosingStatement) {
    // A pair n/m counts arguments from 1: in "if:1/3 &&:2/2 cmd1" the wait is the second operand
    // of &&, which itself is the first of the if's three arguments.
    const std::pair<Expr, std::string> cases[] = {
        {while_(1, {0, if_(0, {}, {waiting})}), "while() do:2/2 if() else: cmd1"},
        {if_(Expr(1) && waiting, {}), "if:1/3 &&:2/2 cmd1"},
        {if_(1, {waiting}), "if() then: cmd1"},
        {break_(waiting), "break: cmd1"},
        {continue_(waiting), "continue: cmd1"},
        {for_(a, 1, waiting, {}), "for:3/5 cmd1"},
        {exit_returning(!waiting), "exitreturn: not: cmd1"},
        {switch_(waiting, {{{1}, {}}}), "switch: cmd1"},
        {switch_(7, {{{1, waiting}, {}}}, {0}), "switch(7) case: cmd1"},
        {switch_(7, {{{7}, {waiting}}}, {0}), "switch(7) case() do: cmd1"},
        {switch_(7, {{{1}, {}}}, {0, waiting}), "switch(7) else:2/2 cmd1"},
    };
    for (const auto& [statement, text] : cases) {
        run_alone({.name = "main", .body = {statement}});
        EXPECT_EQ(script_state_text(), "main: " + text);
    }
    release_all_scripts();
    EXPECT_EQ(script_state_text(), "");
}

TEST_F(Debugger, StateTextWalksEveryInstanceEvenWhenEvicted) {
    put_script(2, {.name = "inner", .body = {1, waiting}});
    put_script(3, {.name = "late", .body = {1, 2}});
    // The call is the second operand of the addition, hence add:2/2. The script inner then waits
    // in its second statement, so both instances are still there when the trigger puts late on
    // top.
    run_alone({.name = "main", .body = {note(1 + call_script(2, {5, 6}))}});
    start_trigger(3, "timer");
    evict_scripts(0);
    EXPECT_EQ(script_state_text(), "main: cmd77: add:2/2 inner inner:2/2 cmd1 late:1/2");
    EXPECT_EQ(script_state_text(1), "inner:2/2 cmd1");
    EXPECT_EQ(script_state_text(0), "main: cmd77: add:2/2 inner");
}

TEST_F(Debugger, StateTextReportsACorruptStack) {
    run_alone({.body = {waiting}});
    const auto make_text = [] { script_state_text(); };
    script_stack.top += 3;
    EXPECT_THAT(errors_of(make_text), ElementsAre("state corrupt; stack garbage 3"));
    // From 3 above the right top this goes to 3 - 4 = -1, one value too few.
    script_stack.top -= 4;
    EXPECT_THAT(errors_of(make_text), ElementsAre("state corrupt; stack underflow 1"));
}

TEST_F(Debugger, VariableNames) {
    // Local n has the id -n - 1, so -3 is local 2; after one argument, which is local 0, that is
    // var1.
    EXPECT_EQ(var_id_name(-3, 1), "var1");
    EXPECT_EQ(var_id_name(-1, 1), "arg0");
    EXPECT_EQ(var_id_name(-3, 999), "local2");
    EXPECT_EQ(var_id_name(7, 1), "global7");
}

TEST_F(Debugger, StepStopsBeforeEachAction) {
    start_nested_scripts();
    Driver player(map_ticks);
    const std::string call = "main:1/3 for() do: cmd77: twice";
    // The first round is stepped through: 3 * 2 gives the (6) that return and then cmd77 receive.
    EXPECT_THAT(
        stops(player, std::vector(8, Key::s)),
        ElementsAre("main:1/3 for() (var0,3,4,1)", call + " (3)",
                    call + " twice: return: multiply (3,2)", call + " twice: return (6)",
                    call + " twice", call, "main:1/3 for() do: cmd77 (6)", "main:1/3 for() do"));
}

TEST_F(Debugger, OtherStepModes) {
    start_nested_scripts();
    Driver player(map_ticks);
    const std::string call = "main:1/3 for() do: cmd77: twice";
    EXPECT_THAT(stops(player, {Key::n, Key::s, Key::u}),
                ElementsAre(call + " twice:", call + " twice: return: multiply (3,2)",
                            call + " twice: return (6)"));

    // Until the script below, now the selected one, runs again.
    player.tap(Key::page_down);
    EXPECT_THAT(stops(player, {Key::w}), ElementsAre(call));

    // Forward passes over the loop's second round and the call in it.
    player.tap(Key::s, 3);
    EXPECT_EQ(script_state_text(), "main:1/3 for");
    player.tap(Key::s);
    EXPECT_THAT(stops(player, {Key::f}), ElementsAre("main:1/3 for"));
    // 6 is 3 * 2 from the first round, and 8 is 4 * 2 from the round that f ran without a stop.
    EXPECT_THAT(notes, ElementsAre(6, 8));

    // With the level off, the next ticks run the script on to its wait, past note(9).
    player.tap(Key::f10);
    EXPECT_EQ(script_debug_flags.level, DebugLevel::off);
    EXPECT_THAT(notes, ElementsAre(6, 8, 9));
}

TEST_F(Debugger, NextScriptStopsWhenTheTopScriptEndsToo) {
    start_nested_scripts();
    Driver player(map_ticks);
    const std::string call = "main:1/3 for() do: cmd77: twice";
    // The second n stops in main, because twice has ended and main is on top again.
    EXPECT_THAT(stops(player, {Key::n, Key::n}), ElementsAre(call + " twice:", call));
}

TEST_F(Debugger, UpPassesOverTheRestOfABlockAndForwardDoesNot) {
    // A statement without arguments has nothing to act on, and is no place to stop.
    put_script(1, {.name = "main", .body = {do_({}), do_({note(1), note(2), note(3)}), waiting}});
    start_trigger(1, "map");
    script_debug_flags.level = DebugLevel::full;
    Driver player(map_ticks);
    EXPECT_THAT(
        stops(player, {Key::s, Key::f, Key::u}),
        ElementsAre("main:2/3 do:1/3 cmd77 (1)", "main:2/3 do:2/3 cmd77 (2)", "main:2/3 do"));
}

TEST_F(Debugger, ThreeViews) {
    put_script(2, {.name = "a name too long to list",
                   .args = 2,
                   .body = {return_(-4), set_var(global_var(1024), 77), waiting},
                   .locals = 14});
    // The 56 locals here and the 14 of the called script make up the 70 words of the heap bar
    // checked below.
    run_alone({.name = "main", .body = {for_(a, 1, 2, {call_script(2, {8, 9})})}, .locals = 56});
    script_debug_flags.level = DebugLevel::full;
    Driver player(map_ticks);

    player.tap(Key::page_up);
    player.save_picture("debugger_state");
    EXPECT_EQ(position_of("main: for() do: a name too long to list"), (Point{1, 183}));
    EXPECT_EQ(position_of("a name too long to list:3/3 cmd1"), (Point{1, 192}));
    EXPECT_EQ(position_of("Called #1"), (Point{185, 165}));
    EXPECT_EQ(position_of("wait(5)"), (Point{185, 156}));
    EXPECT_EQ(color_of("wait(5)"), selected_color);
    EXPECT_EQ(player.pixel(10, 2), heap_color);  // 70 of 2,048 words: 10.94 pixels
    EXPECT_NE(player.pixel(11, 2), heap_color);

    player.tap(Key::v);
    player.save_picture("debugger_locals");
    EXPECT_EQ(position_of("Return value = -4"), (Point{1, 147}));
    EXPECT_SHOWN("12 local variables and 2 arguments:");
    EXPECT_EQ(position_of("arg1=9"), (Point{97, 165}));
    EXPECT_NOT_SHOWN("var11=");
    player.tap(Key::equals, 2);
    // Local 3, which follows two arguments and var0, now begins the line on which arg1 stood
    // before.
    EXPECT_EQ(position_of("var1=0"), (Point{1, 165}));
    EXPECT_SHOWN("var11=0");

    player.tap(Key::v);
    player.tap(Key::keypad_plus, 90);
    player.save_picture("debugger_globals");
    EXPECT_EQ(position_of("1005=0"), (Point{1, 156}));
    // Four globals stand on a line, 72 pixels apart, and lines are 9 pixels apart. 1024 is 19 past
    // 1005, so it is four lines down, at 156 + 36 = 192, and three columns in, at 1 + 3 * 72 =
    // 217.
    EXPECT_EQ(position_of("1024=77"), (Point{217, 192}));
    player.tap(Key::minus);
    // One tap goes back by 12 globals, three lines of four: 1005 - 12 = 993.
    EXPECT_EQ(position_of("993=0"), (Point{1, 156}));
}

TEST_F(Debugger, TheListFollowsTheTopOfADeepStackWithoutStoppingPlay) {
    put_script(2, {.name = "late", .body = {waiting}});
    // The first call has no arguments, so a starts at 0, and each call adds 1 until the one with
    // 30 waits: instances 0 to 30. The trigger becomes number 31 and heads the list.
    run_alone({.name = "deep",
               .args = 1,
               .body = {if_(a < 30, {cmd::run_script_by_id(1, a + 1)}, {waiting})}});
    cycle_debug_level();
    Driver player(map_ticks);
    start_trigger(2, "timer");
    player.wait_frames(2);
    player.save_picture("debugger_list");
    EXPECT_EQ(position_of("31late"), (Point{1, 12}));
    EXPECT_EQ(position_of("Suspended"), (Point{185, 21}));
    EXPECT_EQ(position_of("Called #30 by ID"), (Point{185, 30}));
}

TEST_F(Debugger, TheListSaysWhatAScriptWaitsFor) {
    const std::pair<int, const char*> waits[] = {
        {2, "waitforall"},      {3, "waitforhero(5)"},    {4, "waitfornpc(5)"},
        {9, "waitforkey(5)"},   {244, "waitscancode(5)"}, {42, "waitforcamera"},
        {59, "waitfortextbox"}, {16, "Cmd 16 caused"},
    };
    // With every command waiting, whichever one a case calls leaves the script halted on it for
    // the list to describe.
    CommandTable all_wait{};
    all_wait.fill(as_command<wait_on_command>);
    install_commands(all_wait);

    for (const auto& [command, text] : waits) {
        // cycle_debug_level moves on from the present level, so each round must start from the
        // same one.
        script_debug_flags.level = DebugLevel::off;
        run_alone({.body = {BuiltIn{command}(5)}});
        cycle_debug_level();
        const Driver player(map_ticks);
        EXPECT_SHOWN(text);
    }
}

TEST_F(Debugger, EveryKeyIsSafeWithoutScripts) {
    script_debug_flags.level = DebugLevel::full;
    Driver player(map_ticks);
    EXPECT_SHOWN("Advanced debug mode: no scripts");
    for (const Key key : {Key::v, Key::equals, Key::page_up, Key::f, Key::u, Key::w, Key::s}) {
        player.tap(key);
        player.wait_frames(3);
    }
    // The v in the loop went from the state view to the locals; this one goes on to the globals.
    player.tap(Key::v);
    EXPECT_SHOWN("Global variables:");
}

}  // namespace
}  // namespace keldrave::test
