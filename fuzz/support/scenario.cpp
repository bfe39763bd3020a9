/*
 * Converts between raw fuzzer bytes and a Scenario, and makes or mutates scenarios at random.
 * mutate_scenario reads the buffer, changes the parts in memory and writes them back, so that the
 * header's counts always agree with the lists. Reading and writing copy the structs' memory as it
 * is, and so depend on the field order and on both sides handling keys, patches and statements in
 * the same order.
 */
#include "support/scenario.h"

#include <algorithm>

namespace keldrave::fuzz {
namespace {

struct Header {
    std::uint8_t edition = 0;
    std::uint8_t opening = 0;
    std::uint16_t keys = 0;
    std::uint16_t patches = 0;
    std::uint16_t statements = 0;
};

template <typename T>
std::vector<T> take(std::span<const std::uint8_t>& input, std::size_t count) {
    // The vector starts out zeroed, and only the bytes at hand are copied over it. If 3 patches of
    // 6 bytes are claimed and 10 bytes remain, the first is whole, the second lacks its value and
    // the third is all zeros.
    std::vector<T> values(count);
    const std::size_t length = std::min(count * sizeof(T), input.size());
    std::copy_n(input.data(), length, reinterpret_cast<std::uint8_t*>(values.data()));
    input = input.subspan(length);
    return values;
}

template <typename T>
void put(std::vector<std::uint8_t>& output, const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    output.insert(output.end(), bytes, bytes + values.size() * sizeof(T));
}

// Replaces one stretch of the list, which may be empty, with new entries.
template <typename T>
void splice(std::vector<T>& list, int most, T (*make)(Dice&), Dice& dice) {
    const int start = dice.below(std::ssize(list) + 1);
    // The division favours short stretches. In a list of 10 with start 4, a draw of 6 divided by 3
    // removes entries 4 and 5.
    const int end = start + dice.below(std::ssize(list) - start + 1) / (1 + dice.below(4));
    list.erase(list.begin() + start, list.begin() + end);
    // Counts the room after the removal: with a `most` of 40 and 38 entries left, 0 to 2 are
    // added. A list already beyond `most` gets none, and a `most` of 0 never adds any.
    std::vector<T> added(dice.below(std::max(most - std::ssize(list), std::ptrdiff_t{0}) + 1));
    for (T& entry : added) entry = make(dice);
    list.insert(list.begin() + start, added.begin(), added.end());
}

// Alters values in place and leaves the number, order and actions of the entries alone, so that a
// promising structure survives.
void change_values(Scenario& scenario, Dice& dice) {
    for (Patch& patch : scenario.patches) {
        if (dice.one_in(4)) patch.value = awkward_word(dice);
    }
    for (Statement& statement : scenario.statements) {
        for (Statement::Operand& operand : statement.operands) {
            if (dice.one_in(6)) operand = random_operand(dice);
        }
    }
}

void mutate(Scenario& scenario, const Recipe& recipe, Dice& dice) {
    if (dice.one_in(6)) scenario.edition = dice.below(256);
    if (dice.one_in(6)) scenario.opening = dice.below(256);
    if (dice.one_in(3)) change_values(scenario, dice);
    if (dice.one_in(2)) splice(scenario.keys, recipe.keys, random_key, dice);
    splice(scenario.patches, recipe.patches, random_patch, dice);
    splice(scenario.statements, recipe.statements, random_statement, dice);
}

}  // namespace

Scenario read_scenario(std::span<const std::uint8_t> input) {
    const Header header = take<Header>(input, 1).front();
    // Braced initializers run from left to right, and each take() moves `input` on, so this order
    // is the layout of the bytes.
    return {.edition = header.edition,
            .opening = header.opening,
            .keys = take<std::uint8_t>(input, header.keys),
            .patches = take<Patch>(input, header.patches),
            .statements = take<Statement>(input, header.statements)};
}

std::vector<std::uint8_t> scenario_bytes(const Scenario& scenario) {
    std::vector<std::uint8_t> bytes;
    // The counts fit 16 bits: lists that were read had such counts, and splice() grows none beyond
    // the larger of its old size and the recipe's limit.
    put<Header>(bytes, {{.edition = scenario.edition,
                         .opening = scenario.opening,
                         .keys = static_cast<std::uint16_t>(scenario.keys.size()),
                         .patches = static_cast<std::uint16_t>(scenario.patches.size()),
                         .statements = static_cast<std::uint16_t>(scenario.statements.size())}});
    put(bytes, scenario.keys);
    put(bytes, scenario.patches);
    put(bytes, scenario.statements);
    return bytes;
}

Scenario random_scenario(const Recipe& recipe, Dice& dice) {
    Scenario scenario = {.edition = static_cast<std::uint8_t>(dice.below(256)),
                         .opening = static_cast<std::uint8_t>(dice.below(256)),
                         .keys = random_keys(dice, recipe.keys)};
    // The list is still empty, so this only inserts, from none up to the recipe's number.
    splice(scenario.patches, recipe.patches, random_patch, dice);
    splice(scenario.statements, recipe.statements, random_statement, dice);
    return scenario;
}

std::size_t mutate_scenario(const Recipe& recipe, std::span<std::uint8_t> buffer, std::size_t size,
                            unsigned seed) {
    Dice dice(seed);
    // Missing entries become real zeros here, so an input can grow: 8 bytes whose header claims
    // 100 keys are written back as 108 if nothing else changes.
    Scenario scenario = read_scenario(buffer.first(size));
    mutate(scenario, recipe, dice);
    const std::vector<std::uint8_t> bytes = scenario_bytes(scenario);
    // Nothing has been written yet, so the old input stands whole when the new one does not fit.
    if (bytes.size() > buffer.size()) return size;
    std::ranges::copy(bytes, buffer.begin());
    return bytes.size();
}

}  // namespace keldrave::fuzz
