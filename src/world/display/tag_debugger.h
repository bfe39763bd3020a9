// The overlay in which an author watches and switches tags during play.
#pragma once

namespace keldrave {

// Acts on this tick's plus and minus keys, and draws on `draw_page`.
void draw_tag_debugger();

}  // namespace keldrave
