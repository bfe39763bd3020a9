// The password with which the editor can lock a game. The player never checks or shows it: it only
// carries it from each of its three forms in the general data to the next. Every form stores the
// characters moved by a random shift, which hides them from a glance and from nothing else.
//
//   form   shift     length                 characters
//   1      word 98   word 99                words 5..15, one each
//   2      word 93   word 94, minus 1       words 199..359, one each
//   3      word 6    up to a zero byte      words 7..15, two each; word 5 is 256 or more
#pragma once

namespace keldrave {

// Also overwrites the first form with a decoy.
void move_password_to_second_form();

// Does nothing when it is there already.
void move_password_to_third_form();

}  // namespace keldrave
