// "fixbits.bin": one word, whose bit n says that one-time upgrade n has been applied to the game.
#pragma once

namespace keldrave {

// Without the file every bit is clear.
bool read_fix_bit(int bit);
void write_fix_bit(int bit, bool value);

}  // namespace keldrave
