// Moves the fields of a struct to or from the words of a record, so that one function can describe
// a layout for both ways.
#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "core/base/enum_array.h"
#include "core/base/geometry.h"

namespace keldrave {

class RecordFields {
public:
    enum class Way { read, write };

    RecordFields(std::span<int> words, Way way) : words_(words), way_(way) {}

    bool reading() const { return way_ == Way::read; }

    // Fields follow one another from the word named here.
    RecordFields& at(int word);
    void skip(int count) { position_ += count; }

    // The next words themselves, for a part that has a codec of its own.
    std::span<int> take(int count);

    // One word for each number or enumerator, be it alone, in a point or in a table.
    template <typename... Fields>
    void move(Fields&&... fields) {
        (move_one(fields), ...);
    }

    // The encodings of buffer_strings.h, at word `index`. A text that the record already holds is
    // not written again, which leaves the unused words behind it as they are.
    void word_string(int index, std::string& text, int max, int gap = 0);
    void byte_string(int index, std::string& text, int max);

    // `count` words of one character each, padded with zeros and with no length.
    void padded_text(std::string& text, int count);

private:
    void move_one(int& field);
    void move_one(Point& point) { move(point.x, point.y); }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void move_one(Enum& field) {
        int number = to_int(field);
        move_one(number);
        field = static_cast<Enum>(number);
    }

    template <typename Table>
    requires requires(Table table) { table.begin(); }
    void move_one(Table& table) {
        for (auto& entry : table) move_one(entry);
    }

    std::span<int> words_;
    Way way_;
    int position_ = 0;
};

}  // namespace keldrave
