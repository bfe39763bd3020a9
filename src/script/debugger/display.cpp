/*
 * Draws the debugger's text from the bottom of the page upwards. One Pen passes from the chosen
 * view to the list heading and then to the list of instances, and each takes the lines that the
 * one before left free. Because lines go up, rows are written last one first and a caption comes
 * after its rows. The list's first entry is worked out between heading and list, when the room
 * that is left is known. The debugger calls update_selection before it draws, so that the
 * selection fits the present stack.
 */
#include "script/debugger/display.h"

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/base/numbers.h"
#include "core/video/draw.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"
#include "data/general/script_names.h"
#include "script/cache.h"
#include "script/debugger/state_text.h"
#include "script/variables.h"

namespace keldrave {

namespace {

// Writes lines from the bottom of the screen upwards.
struct Pen {
    static constexpr int line_height = 9;
    static constexpr int highest_y = 6;

    int page = 0;
    int y = 191;

    // Leaves y alone, so that several texts can share a line; next_line ends it.
    void print(std::string_view text, int x, UiColor color) const {
        print_text_outlined(text, x, y, ui_colors[color], page);
    }

    void print_value(std::string_view caption, int value, int x) const {
        print(caption, x, UiColor::text);
        print(std::to_string(value), x + text_width(caption), UiColor::description);
    }

    void print_line(std::string_view text, UiColor color = UiColor::text) {
        print(text, 0, color);
        next_line();
    }

    void next_line() { y -= line_height; }
    // From y = 191 this gives 185 / 9 = 20, plus 1, so 21 lines. After those y is 2, and -4 / 9
    // has to round down to -1 to give 0; rounding towards zero would allow one line too many.
    int lines_left() const { return floor_div(y - highest_y, line_height) + 1; }
};

// Rounds up: 7 values at 3 to a row need 3 rows. A count of 0 or less gives no positive number of
// rows, so the callers' loops draw nothing, as when the view is scrolled past the locals of a
// shorter script.
int rows_needed(int count, int per_row, int max_rows) {
    return smaller((count + per_row - 1) / per_row, max_rows);
}

void draw_meter(int used, int capacity, int y, UiColor color, int page) {
    // The cast comes first, so the product is formed as a double and cannot overflow an int.
    const int width = round_half_even(static_cast<double>(used) * screen_width / capacity);
    fill_rect(0, y, width, 2, ui_colors[color], page);
}

void draw_meters(int page) {
    // The strip holds two bars of 2 pixels each, cache above heap. Clearing it first removes the
    // rest of a longer bar from before.
    fill_rect(0, 0, screen_width, 4, ui_colors[UiColor::background], page);
    draw_meter(script_cache_words(), max_script_cache_words, 0, UiColor::selected, page);
    draw_meter(heap_in_use(), max_heap_values, 2, UiColor::selected_blink, page);
}

void draw_state_text(Pen& pen) {
    constexpr int line_length = 40;
    constexpr int max_lines = 6;
    if (!any_script_runs()) return pen.print_line("Advanced debug mode: no scripts");

    const std::string text = script_state_text();
    // At most 6 * 40 = 240 characters are shown, and what is cut is the end, the innermost
    // statements. A text of 100 characters takes 3 lines, the last with 20. No line starts beyond
    // the text, where substr would throw.
    const int lines = rows_needed(static_cast<int>(text.size()), line_length, max_lines);
    for (int line = lines - 1; line >= 0; --line) {
        pen.print_line(text.substr(line * line_length, line_length), UiColor::description);
    }
}

void draw_local_rows(Pen& pen, const ScriptInst& inst, const CompiledScript& script, int first) {
    constexpr int columns = 3;
    constexpr int max_rows = 4;
    for (int row = rows_needed(script.locals - first, columns, max_rows) - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            const int index = first + row * columns + column;
            // Only the last row can be short: 8 locals from 0 make 3 rows, and the third ends
            // after local 7.
            if (index >= script.locals) break;
            pen.print_value(local_var_name(index, script.args) + "=", script_local(inst, index),
                            96 * column);
        }
        pen.next_line();
    }
}

std::string locals_caption(const CompiledScript& script) {
    if (script.locals == 0) return "Has no variables";
    // Has to come before the subtraction below, because unknown_arg_count is a mark and not a
    // number of arguments.
    if (script.args == unknown_arg_count) {
        return fmt::format("{} local variables and arguments:", script.locals);
    }
    // script.locals includes the arguments: 5 locals with 2 arguments read as 3 and 2.
    return fmt::format("{} local variables and {} arguments:", script.locals - script.args,
                       script.args);
}

void draw_locals(Pen& pen, const DebugDisplay& display) {
    ScriptInst* inst = selected_instance(display);
    const CompiledScript* script = inst ? reload_script_if_evicted(*inst, CountUse::no) : nullptr;
    // Without a script the view takes no lines, and the list moves down into its place.
    if (script == nullptr) return;

    draw_local_rows(pen, *inst, *script, display.locals_from);
    pen.print_line(locals_caption(*script));
    pen.print_value("Return value = ", inst->retval, 0);
    pen.next_line();
}

void draw_globals(Pen& pen, int first) {
    constexpr int columns = 4;
    constexpr int rows = 5;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            // The view covers 20 ids, first to first + 19. The last start that scroll_globals
            // allows is 1005, so the highest id read is 1024.
            const int id = first + row * columns + column;
            pen.print_value(fmt::format("{}=", id), global[id], 72 * column);
        }
        pen.next_line();
    }
    pen.print_line("Global variables:");
}

void draw_view(Pen& pen, const DebugDisplay& display) {
    switch (display.view) {
        case DebugView::state_text: return draw_state_text(pen);
        case DebugView::locals: return draw_locals(pen, display);
        case DebugView::globals: return draw_globals(pen, display.globals_from);
    }
}

// The argument is the instance's waitarg, which wait_on_command takes from the command's first
// argument.
std::string wait_text(CommandId command, int argument) {
    switch (command) {
        case CommandId::wait_ticks: return fmt::format("wait({})", argument);
        case CommandId::wait_for_all: return "waitforall";
        case CommandId::wait_for_hero: return fmt::format("waitforhero({})", argument);
        case CommandId::wait_for_npc: return fmt::format("waitfornpc({})", argument);
        case CommandId::wait_for_key: return fmt::format("waitforkey({})", argument);
        case CommandId::wait_for_scancode: return fmt::format("waitscancode({})", argument);
        case CommandId::wait_for_camera: return "waitforcamera";
        case CommandId::wait_for_text_box: return "waitfortextbox";
        default: return fmt::format("Cmd {} caused wait", to_int(command));
    }
}

// Why the instance stands still; empty when it does not.
std::string standstill_text(int index) {
    const ScriptInst& inst = script_insts[index];
    // Tested first, so an instance that is both suspended and waiting shows as suspended.
    if (inst.suspended) return "Suspended";
    if (const auto command = inst.awaited_command()) return wait_text(*command, inst.waitarg);
    // The top instance has no callee above it, and one with arguments still to evaluate has not
    // made its call yet.
    if (index == nowscript || inst.argn < inst.argc) return "";
    // The called script's instance lies directly above its caller, hence index + 1.
    if (inst.kind == NodeKind::script_call) return fmt::format("Called #{}", index + 1);
    if (inst.kind == NodeKind::command && inst.value == to_int(CommandId::run_script_by_id)) {
        return fmt::format("Called #{} by ID", index + 1);
    }
    return "";
}

void draw_instance(Pen& pen, int index, UiColor color) {
    constexpr int max_name_length = 14;
    const ScriptInst& inst = script_insts[index];
    pen.print(std::to_string(index), 0, color);
    pen.print(get_script_name(inst.id).substr(0, max_name_length), 16, color);
    pen.print(std::to_string(inst.depth), 136, color);
    // The reason takes the place of state, kind and value, since it runs across their columns.
    if (const std::string standstill = standstill_text(index); !standstill.empty()) {
        pen.print(standstill, 184, color);
    } else {
        pen.print(script_state_name(inst.state), 184, color);
        pen.print(std::to_string(to_int(inst.kind)), 232, color);
        pen.print(std::to_string(inst.value), 280, color);
    }
    pen.next_line();
}

// The stopped debugger keeps the top instance in sight, the overlay the selected one.
int first_listed(const DebugDisplay& display, ViewerMode mode, int lines) {
    // When stopped with nowscript 9 and 5 lines, the list starts at 5 and ends with the top
    // instance. The overlay moves its old start only as far as it must: with list_top 0, selected
    // 7 and 5 lines it becomes 3.
    const int first = mode == ViewerMode::stopped
                          ? nowscript - lines + 1
                          : clamp(display.list_top, display.selected - lines + 1, display.selected);
    // A stack shorter than the room gives a negative start, such as 2 - 5 + 1 = -2.
    return larger(first, 0);
}

void draw_instances(Pen& pen, const DebugDisplay& display) {
    const bool shows_selection = script_debug_flags.level == DebugLevel::full;
    // The lowest index is drawn first and so stands at the bottom, with callees above their
    // callers.
    for (int index = display.list_top; index <= nowscript && pen.lines_left() > 0; ++index) {
        const bool is_selected = shows_selection && index == display.selected;
        draw_instance(pen, index, is_selected ? UiColor::selected : UiColor::text);
    }
}

}  // namespace

ScriptInst* selected_instance(const DebugDisplay& display) {
    // The range test also covers a selection that a key has just moved off either end of the
    // stack.
    return in_range(display.selected, 0, nowscript) ? &script_insts[display.selected] : nullptr;
}

void update_selection(DebugDisplay& display) {
    // The keys move the selection without a check, so it is brought back onto the stack here.
    display.selected = clamp(display.selected, 0, nowscript);
    // With last_top 3 and selected 3, a new top of 5 selects 5; a selection of 2 would stay at 2.
    if (display.selected == display.last_top) display.selected = nowscript;
    display.last_top = nowscript;
}

void draw_debug_display(DebugDisplay& display, ViewerMode mode, int page) {
    Pen pen{.page = page};
    draw_meters(page);
    if (script_debug_flags.level == DebugLevel::full) draw_view(pen, display);
    pen.print_line("# Name           Depth State CmdKn CmdID");
    // Measured after the view and the heading have used their lines; any earlier and the list
    // could lose its selected entry off the top.
    display.list_top = first_listed(display, mode, pen.lines_left());
    draw_instances(pen, display);
}

}  // namespace keldrave
