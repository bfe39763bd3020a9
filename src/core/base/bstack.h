// The battle's stack of 16-bit values, which carries the scripts of attack animations.
#pragma once

namespace keldrave {

// Starts an empty stack. A push works without it, too.
void create_bstack();
void free_bstack();

// Keeps the low 16 bits.
void push_bstack(int value);

// The top value, sign-extended. An empty stack logs "underflow" and gives 0.
int pop_bstack();

// The bytes in use: two for each value.
int bstack_size();

}  // namespace keldrave
