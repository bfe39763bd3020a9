/*
 * Runs a screen with three rows, for the index, the value and the bits of one word of a table. The
 * up and down keys choose the row, and the row decides what the other keys change. Edits go
 * straight into the caller's words, so they take effect at once and leaving with escape does not
 * undo them.
 */
#include "party/screens/array_editor.h"

#include <array>
#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "core/base/bits.h"
#include "core/base/numbers.h"
#include "core/input/keyboard.h"
#include "core/ui/number_entry.h"
#include "core/ui/screen_loop.h"
#include "core/video/boxes.h"
#include "core/video/text.h"
#include "core/video/ui_colors.h"

namespace keldrave {
namespace {

enum class EditorRow { index, value, bits };

// The key of each bit is its number as a hexadecimal digit.
constexpr std::string_view bit_legend = "0123456789ABCDEF";
constexpr std::array<Key, bits_per_word> bit_keys{
    Key::digit_0, Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4, Key::digit_5,
    Key::digit_6, Key::digit_7, Key::digit_8, Key::digit_9, Key::a,       Key::b,
    Key::c,       Key::d,       Key::e,       Key::f};

struct ArrayEditor {
    // A view of the caller's table, which must outlive the screen.
    std::span<int> words;
    std::string_view caption;
    int index = 0;
    EditorRow row = EditorRow::index;
};

void toggle_bits_by_keys(int& word) {
    for (int bit = 0; bit < bits_per_word; ++bit) {
        // Setting bit 15 of 0 gives 32768, which wrap16 turns into -32768. The word thus stays in
        // the range that the value row can edit.
        if (key_pressed(bit_keys[bit])) word = wrap16(word ^ 1 << bit);
    }
}

void move_row(ArrayEditor& editor, int step) {
    // The rows stop at both ends instead of wrapping. Their order in EditorRow is also their order
    // on the screen, as draw derives the height from it.
    editor.row = EditorRow{clamp(to_int(editor.row) + step, 0, to_int(EditorRow::bits))};
}

ScreenStep update(ArrayEditor& editor) {
    if (key_pressed(Key::escape)) return ScreenStep::leave;
    if (key_pressed(Key::up)) move_row(editor, -1);
    if (key_pressed(Key::down)) move_row(editor, 1);

    int& word = editor.words[editor.index];
    const int last_index = static_cast<int>(editor.words.size()) - 1;
    switch (editor.row) {
        case EditorRow::index: edit_int_by_keys(editor.index, 0, last_index); break;
        case EditorRow::value: edit_int_by_keys(word, INT16_MIN, INT16_MAX); break;
        case EditorRow::bits: toggle_bits_by_keys(word); break;
    }
    return ScreenStep::stay;
}

// The lowest bit comes first.
std::string bits_text(int word) {
    std::string text;
    // A word of 5 reads 1010000000000000, the reverse of the usual notation, so that each digit
    // stands above its key in the legend.
    for (int bit = 0; bit < bits_per_word; ++bit) text += (word >> bit & 1) != 0 ? '1' : '0';
    return text;
}

void draw(const ArrayEditor& editor, Blink blink) {
    const auto print_row = [&](EditorRow row, const std::string& text) {
        print_text_centered(text, 160, 80 + 10 * to_int(row),
                            entry_color(row == editor.row, blink));
    };
    const int word = editor.words[editor.index];
    print_text_outlined("DEBUG MODE", 120, 50, ui_colors[UiColor::text]);
    centerbox(160, 100, 140, 60, main_box_style);
    print_row(EditorRow::index, fmt::format("{}({})", editor.caption, editor.index));
    print_row(EditorRow::value, fmt::format("value = {}", word));
    print_row(EditorRow::bits, bits_text(word));
    // Sixteen characters of 8 pixels centred on 160 begin at 96, so the legend lines up with the
    // bits one row above, at a height of 100.
    print_text_outlined(bit_legend, 96, 110, ui_colors[UiColor::selected_disabled]);
}

}  // namespace

void debug_array_editor(std::span<int> words, std::string_view caption) {
    // An empty table has no word at index 0, which both update and draw read without a test.
    if (words.empty()) return;
    ArrayEditor editor{words, caption};
    ScreenOptions options;
    options.background = &blank_page;
    options.reads_controls = false;
    clear_page(visible_page);
    run_screen([&] { return update(editor); }, [&](Blink blink) { draw(editor, blink); }, options);
}

}  // namespace keldrave
