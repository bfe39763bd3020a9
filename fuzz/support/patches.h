// Damage to a game's files, in steps that leave the rest of it sound, so that play still gets far.
#pragma once

#include <cstdint>
#include <span>

#include "gamebuilder/archive.h"
#include "support/dice.h"

namespace keldrave::fuzz {

enum class PatchKind : std::uint8_t {
    word,       // any word of the file
    used_word,  // one that is not 0, or one of its neighbours
    byte,
    scatter,  // many words, which `place` seeds and `value` thins out
    fill,     // from the place to the end
    cut,
    grow,
    remove,
    count
};

// Any six bytes are a patch: each field is taken modulo what there is to choose from.
struct Patch {
    std::uint8_t file = 0;
    PatchKind kind = PatchKind::word;
    std::uint16_t place = 0;
    std::int16_t value = 0;
};

void apply_patches(std::span<const Patch> patches, builder::Lumps& files);

Patch random_patch(Dice& dice);

// A small number, or one at the edge of some table or type.
std::int16_t awkward_word(Dice& dice);

}  // namespace keldrave::fuzz
