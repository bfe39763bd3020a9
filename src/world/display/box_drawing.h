// The open text box and its choice.
#pragma once

namespace keldrave {

// A box must be shown. Each call reveals one more of its lines.
void draw_text_box();

}  // namespace keldrave
