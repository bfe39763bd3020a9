// The two phases between which selected things alternate from frame to frame.
#pragma once

namespace keldrave {

// `to_int` gives 0 or 1, for things that bob or swap pictures with the blink.
enum class Blink { off, on };

constexpr void flip(Blink& blink) {
    blink = blink == Blink::on ? Blink::off : Blink::on;
}

}  // namespace keldrave
