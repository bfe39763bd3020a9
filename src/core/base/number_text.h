// Numbers as text, and text as numbers.
#pragma once

#include <string>
#include <string_view>

namespace keldrave {

// Decimal, with a blank where a negative number has its minus sign: " 5", "-5".
std::string int_str(int value);

// The same with up to 16 significant digits and no trailing zeros: " 2.5", " 3".
std::string double_str(double value);

// All the digits of the text, wherever they stand, as one number: "12a3" is 123. It is negative
// when the first character after any blanks is a minus sign. Too many digits wrap around.
int parse_int(std::string_view text);

// The number that the text begins with, after any blanks and a sign; 0 when there is none.
// Saturates.
int leading_int(std::string_view text);

// Expands %h, %m and %s to the span's total hours, minutes and seconds, %H, %M and %S to the
// two-digit fields of a clock, and %% to a percent sign. Other codes are dropped.
std::string format_duration(int seconds, std::string_view pattern);

// Decimal, but "default" for -1.
std::string number_or_default(int value);

// Decimal, but `zero` for 0.
std::string number_or_text(int value, std::string_view zero);

std::string sign_choice(int value, std::string_view negative, std::string_view zero,
                        std::string_view positive);

}  // namespace keldrave
