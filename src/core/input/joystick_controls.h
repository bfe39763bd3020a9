// The joystick's share of read_controls.
#pragma once

namespace keldrave {

// Lays the stick and its two buttons over the controls that the keyboard gave. A direction or a
// button that was never calibrated gives nothing.
void read_joystick_controls();

}  // namespace keldrave
