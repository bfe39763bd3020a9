#include "script/debugger/debugger.h"

#include <optional>
#include <utility>

#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/video/pages.h"
#include "core/video/present.h"
#include "script/debugger/display.h"

namespace keldrave {

ScriptDebugFlags script_debug_flags;

namespace {

enum class StepMode {
    none,
    step,         // to the next statement that is about to act
    forward,      // the same, but not into the current statement or other scripts
    up,           // the same, outside the current statement
    wait,         // until the selected script runs again
    next_script,  // until another script is on top
};

// How far play may run before the debugger stops it again.
struct Stepping {
    StepMode mode = StepMode::none;
    std::optional<int> break_script;  // no stop while an instance above this one runs,
    std::optional<int> break_depth;   // nor while this one is any deeper in its statements
    int next_script = 0;              // the top instance when that mode was chosen
};

Stepping stepping;
DebugDisplay display;

// The limits hold until play is first outside them.
bool is_within_limits() {
    if (!stepping.break_script) return false;
    if (nowscript > *stepping.break_script) return true;
    if (nowscript == *stepping.break_script && any_script_runs() && stepping.break_depth &&
        running_script().depth > *stepping.break_depth) {
        return true;
    }
    stepping.break_script = stepping.break_depth = std::nullopt;
    return false;
}

bool statement_is_about_to_act() {
    const ScriptInst& inst = running_script();
    const NodeHead node = read_node_head(inst.code, inst.ptr);
    return inst.argn >= node.argc && inst.argn > 0 && !node.is(FlowId::if_statement);
}

bool should_stop(DebugReason reason) {
    if (stepping.mode == StepMode::none) return true;
    if (!any_script_runs() && stepping.mode != StepMode::next_script) {
        stepping = {};
        return false;
    }
    if (is_within_limits()) return false;
    if (stepping.mode == StepMode::wait) return true;
    if (stepping.mode == StepMode::next_script) return nowscript != stepping.next_script;
    return reason != DebugReason::next_step || statement_is_about_to_act();
}

void begin_stepping(const Stepping& chosen) {
    stepping = chosen;
    script_debug_flags.checks_steps = true;
    script_debug_flags.checks_for_tests =
        chosen.mode == StepMode::step || chosen.mode == StepMode::forward;
}

void step_out_to(StepMode mode, int levels_up) {
    const ScriptInst* inst = selected_instance(display);
    const int depth = inst ? inst->depth : 0;
    begin_stepping({.mode = mode, .break_script = nowscript, .break_depth = depth - levels_up});
}

bool stands_on_leaf() {
    return any_script_runs() && is_leaf(running_script().kind);
}

void switch_off() {
    script_debug_flags = {};
    clear_key(Key::f10);  // or the map would take it as well
}

// Any key but these lets play run on to the next check.
void leave_by(Key key) {
    switch (key) {
        case Key::f10: return switch_off();
        case Key::s: return begin_stepping({.mode = StepMode::step});
        case Key::f: return step_out_to(StepMode::forward, stands_on_leaf() ? 1 : 0);
        case Key::u: return step_out_to(StepMode::up, 1);
        case Key::w: return begin_stepping({StepMode::wait, display.selected});
        case Key::n:
            return begin_stepping({.mode = StepMode::next_script, .next_script = nowscript});
        default: return;
    }
}

void select_neighbour(int step) {
    display.selected += step;
    display.locals_from = 0;
}

void scroll_locals(int direction) {
    constexpr int locals_per_press = 4;
    constexpr int fewest_in_sight = 11;
    const ScriptInst* inst = selected_instance(display);
    const int locals = inst ? inst->heap_end - inst->heap_base : 0;
    const int from = display.locals_from + direction * locals_per_press;
    display.locals_from = larger(0, direction > 0 ? smaller(from, locals - fewest_in_sight) : from);
}

void scroll_globals(int direction) {
    constexpr int globals_per_press = 12;
    constexpr int last_start = 1005;  // the view then ends with the last global that is saved
    display.globals_from =
        clamp(display.globals_from + direction * globals_per_press, 0, last_start);
}

bool scroll_view(int direction) {
    if (display.view == DebugView::locals) scroll_locals(direction);
    if (display.view == DebugView::globals) scroll_globals(direction);
    return display.view != DebugView::state_text;
}

void show_next_view() {
    display.view =
        static_cast<DebugView>(wrap_step(to_int(display.view), 0, to_int(DebugView::globals), 1));
}

// Whether the key was one that only changes what is shown.
bool change_display(Key key) {
    switch (key) {
        case Key::v: show_next_view(); return true;
        case Key::page_up: select_neighbour(1); return true;
        case Key::page_down: select_neighbour(-1); return true;
        case Key::minus:
        case Key::keypad_minus: return scroll_view(-1);
        case Key::equals:
        case Key::keypad_plus: return scroll_view(1);
        default: return false;
    }
}

// The full view is drawn on a copy of the frame, so that it can be drawn again on a clean one.
void draw_frame(ViewerMode mode) {
    note_current_node();
    update_selection(display);
    if (mode == ViewerMode::draw_only && script_debug_flags.level != DebugLevel::full) {
        return draw_debug_display(display, mode, draw_page);
    }
    copy_page(draw_page, visible_page);
    draw_debug_display(display, mode, visible_page);
}

// The frame has been drawn once.
void take_keys() {
    for (;;) {
        show_page(visible_page);
        const Key key = wait_for_key();
        if (!change_display(key)) return leave_by(key);
        draw_frame(ViewerMode::stopped);
    }
}

}  // namespace

void reset_debugger() {
    script_debug_flags = {};
    stepping = {};
    display = {};
}

void cycle_debug_level() {
    const int level = wrap_step(to_int(script_debug_flags.level), 0, to_int(DebugLevel::full), 1);
    script_debug_flags = {.level = static_cast<DebugLevel>(level)};
}

void debug_step(DebugReason reason) {
    if (!should_stop(reason)) return;
    script_debug_flags = {.level = script_debug_flags.level};
    stepping = {};
    debug_viewer(ViewerMode::stopped);
}

void debug_viewer(ViewerMode mode) {
    if (script_debug_flags.level == DebugLevel::list) stepping = {};
    draw_frame(mode);
    if (script_debug_flags.level == DebugLevel::full) {
        if (mode == ViewerMode::stopped) {
            take_keys();
        } else {
            std::swap(visible_page, draw_page);  // the caller is about to flip them
        }
    }
    if (any_script_runs()) reload_script_if_evicted(running_script(), CountUse::yes);
}

}  // namespace keldrave
