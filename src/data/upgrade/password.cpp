/*
 * Carries the password from one form to the next by undoing the old shift and applying a newly
 * drawn one. The work is done on `gen` in memory, and saving it is left to the caller. The second
 * form must be filled before the third, which is read from it.
 */
#include "data/upgrade/password.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/base/numbers.h"
#include "core/base/random.h"
#include "core/base/text.h"
#include "core/base/word_arrays.h"
#include "data/general/general_data.h"

namespace keldrave {
namespace {

// A form with one character to a word.
struct WideForm {
    int shift_word = 0;
    int length_word = 0;
    // Added to the real length when storing: in the second form 5 characters are stored as 4, and
    // an empty password as -1.
    int length_bias = 0;
    int first_word = 0;
    int capacity = 0;

    std::span<int> characters() const { return std::span(gen).subspan(first_word, capacity); }
};

constexpr WideForm first_form{
    .shift_word = 98, .length_word = 99, .length_bias = 0, .first_word = 5, .capacity = 11};
constexpr WideForm second_form{
    .shift_word = 93, .length_word = 94, .length_bias = -1, .first_word = 199, .capacity = 161};

// Word 5 is also the first character of the first form, at most 255 as written here, so 256 can't
// be mistaken for one.
constexpr int third_form_marker = 256;
constexpr int third_form_shift_word = 6;
constexpr int third_form_first_word = 7;
constexpr int third_form_words = 9;

constexpr std::string_view decoy = "NOT HERE";

int draw_shift() {
    // Gives 1 to 255. A shift of 0 would leave the characters readable.
    return 1 + random_below(UINT8_MAX);
}

std::string read_password(const WideForm& form) {
    // A stored length outside the form would otherwise reach past its words.
    const int length = clamp(gen[form.length_word] - form.length_bias, 0, form.capacity);
    std::string stored;
    for (const int code : form.characters().first(length)) stored += static_cast<char>(code);
    return shift_chars(stored, -gen[form.shift_word]);
}

void write_password(const WideForm& form, std::string_view password) {
    gen[form.shift_word] = draw_shift();
    gen[form.length_word] = static_cast<int>(password.size()) + form.length_bias;
    std::ranges::fill(form.characters(), 0);
    std::ranges::transform(shift_chars(password, gen[form.shift_word]), form.characters().begin(),
                           [](char character) { return static_cast<std::uint8_t>(character); });
}

}  // namespace

void move_password_to_second_form() {
    // Read before the decoy goes in. A second call would carry over the decoy instead.
    write_password(second_form, read_password(first_form));
    write_password(first_form, decoy);
}

void move_password_to_third_form() {
    if (gen[Gen::password_form] >= third_form_marker) return;
    std::string password = read_password(second_form);
    // Pads with zeros or cuts to 18 characters. The padding is passed through the shift too.
    password.resize(std::size_t{third_form_words} * bytes_per_word);
    gen[Gen::password_form] = third_form_marker;
    gen[third_form_shift_word] = draw_shift();
    string_to_array(shift_chars(password, gen[third_form_shift_word]),
                    std::span(gen).subspan(third_form_first_word, third_form_words), 0);
}

}  // namespace keldrave
