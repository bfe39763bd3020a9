// Scrolling lists: a cursor moved by the arrow and paging keys, and a plain way to draw one.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/video/pages.h"

namespace keldrave {

struct ListCursor {
    int cursor = 0;
    int top = 0;  // the first entry shown
    int first = 0;
    int last = 0;
    int page_size = 0;  // one less than the number of entries shown
};

// Acts on this tick's Up, Down, Page Up, Page Down, Home and End, then scrolls the cursor into
// view. Returns whether the cursor or the view moved.
bool move_list_cursor(ListCursor& list);

struct ListSteps {
    bool up = false;
    bool down = false;
};

// The same, for a list that takes its single steps from elsewhere than the arrow keys.
bool move_list_cursor(ListCursor& list, ListSteps steps);

// Like the first, but the cursor comes to rest only on entries whose flag is set.
bool move_list_cursor_enabled(ListCursor& list, const std::vector<bool>& enabled);

enum class TextStyle { plain, outlined };

// Draws the entries in view, 8 pixels apart. The one under the cursor blinks from call to call.
void draw_text_list(std::span<const std::string> texts, const ListCursor& list, int x, int y,
                    int page = draw_page, TextStyle style = TextStyle::plain);

}  // namespace keldrave
