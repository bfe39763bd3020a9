// Lumps laid out word by word, for tests that must not depend on the player's own writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/files/game_paths.h"
#include "support/files.h"

namespace keldrave::test {

struct LumpWords {
    std::string bytes;

    static LumpWords zeros(int count) { return {std::string(2 * count, '\0')}; }

    LumpWords& put(int word, std::initializer_list<int> values) {
        return put_bytes(word, words(values));
    }

    // Two characters to a word.
    LumpWords& put_bytes(int word, std::string_view text) {
        bytes.replace(2 * word, text.size(), text);
        return *this;
    }

    // One character to a word.
    LumpWords& put_characters(int word, std::string_view text) {
        for (const unsigned char character : text) put(word++, {character});
        return *this;
    }

    // Word `first` + n gets the value `base` + n.
    LumpWords& put_counting(int first, int count, int base) {
        for (int n = 0; n < count; ++n) put(first + n, {base + n});
        return *this;
    }

    int operator[](int word) const {
        const auto byte = [&](int at) { return static_cast<unsigned char>(bytes.at(at)); };
        return static_cast<std::int16_t>(byte(2 * word) | byte(2 * word + 1) << 8);
    }
};

// Opens a game without lumps: "game/g.*", with its working copies in "temp".
inline void open_empty_game() {
    std::filesystem::create_directory("game");
    work_dir = "game";
    game_base = "game/g";
    temp_dir = "temp";
}

}  // namespace keldrave::test
