// A debugging aid: a look at one of the pages that serve as storage.
#pragma once

namespace keldrave {

// Shows the page until a key is pressed. B, W and N also paint over the page.
void view_page(int page);

}  // namespace keldrave
