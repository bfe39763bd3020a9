// What the debugger draws: two meters, the running scripts and, at the full level, one of three
// views below them.
#pragma once

#include "script/debugger/debugger.h"
#include "script/instances.h"

namespace keldrave {

enum class DebugView { state_text, locals, globals };

// What the author has chosen to look at.
struct DebugDisplay {
    DebugView view = DebugView::state_text;
    int selected = 0;  // an instance
    int list_top = 0;  // the first instance listed
    int last_top = 0;  // nowscript when it was last drawn
    int locals_from = 0;
    int globals_from = 0;
};

// None while no script runs.
ScriptInst* selected_instance(const DebugDisplay& display);

// Keeps the selection on the stack, and on its top if that is where it was.
void update_selection(DebugDisplay& display);

void draw_debug_display(DebugDisplay& display, ViewerMode mode, int page);

}  // namespace keldrave
