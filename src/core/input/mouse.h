// The mouse, in game pixels. Clicks are latched, so none is lost between two reads.
#pragma once

#include "core/backend/raw_input.h"

namespace keldrave {

// Buttons are sets of mouse_left, mouse_right and mouse_middle.
struct MouseState {
    int x = 0;
    int y = 0;
    int buttons = 0;  // held now, or clicked since the last read
    int clicks = 0;   // clicked since the last read
};

// The reading that scripts see. The main loop renews it in every tick.
extern MouseState mouse_state;

bool mouse_available();
MouseState read_mouse();
void move_mouse(int x, int y);

// Readings are kept inside these bounds. Where they cross, the minimum wins.
void set_mouse_area(int xmin, int xmax, int ymin, int ymax);

// For start-up, while the input thread is not running: no click is waiting.
void reset_mouse_clicks();

// The input thread's look at the buttons. The caller holds input_mutex.
void latch_mouse_clicks();

}  // namespace keldrave
