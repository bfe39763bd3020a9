// The pace of every loop: setwait, then input, logic, drawing and show_page, then dowait.
#pragma once

namespace keldrave {

constexpr int default_speed_control = 55;

// The length in milliseconds of a frame of the battles, the menus and the other nested loops.
extern int speed_control;

// Begins a frame of `ms` milliseconds. A late frame is shortened, but to no less than 10 ms.
void setwait(int ms);

// Waits for the end of the frame. Ends the program when the window has been closed.
void dowait();

// No frame has begun yet.
void forget_frame_deadline();

}  // namespace keldrave
