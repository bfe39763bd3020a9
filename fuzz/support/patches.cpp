/*
 * Turns short patch records into damage to a game's files in memory. apply_patches picks a file
 * for each record and either erases it or hands it to apply, which sees its bytes through Words
 * and overwrites, cuts or lengthens them. Patches work in order on the same files, so a later one
 * meets what the earlier ones left. random_patch draws new records, and awkward_word supplies
 * values both for them and for scatter.
 */
#include "support/patches.h"

#include <algorithm>
#include <vector>

namespace keldrave::fuzz {
namespace {

using builder::Bytes;

// Picture files are long, and their end is like their start.
constexpr int most_words = 1 << 15;

// A file as 16-bit words. Those of a whole-array file begin at odd offsets.
class Words {
public:
    explicit Words(Bytes& file) : file_(file), start_(file.starts_with('\xfd') ? 1 : 0) {}

    int count() const { return std::min(static_cast<int>(file_.size() - start_) / 2, most_words); }

    void set(int n, int value) {
        // Callers may aim a few words outside the file; such writes are dropped here, so they need
        // not clamp.
        if (n < 0 || n >= count()) return;
        file_[start_ + 2 * n] = static_cast<char>(value);
        file_[start_ + 2 * n + 1] = static_cast<char>(value >> 8);
    }

    // The first word, and all others that are not 0.
    std::vector<int> used() const {
        // Word 0 is listed even when it is 0 or the file has no whole word, so that
        // near_a_used_word has something to pick from.
        std::vector<int> found = {0};
        const char* bytes = file_.data() + start_;
        for (int n = 1, end = count(); n < end; ++n) {
            if (bytes[2 * n] != 0 || bytes[2 * n + 1] != 0) found.push_back(n);
        }
        return found;
    }

private:
    Bytes& file_;
    std::size_t start_;
};

int near_a_used_word(const std::vector<int>& used, Dice& dice) {
    return dice.among(used) + (dice.one_in(2) ? dice.below(9) - 4 : 0);
}

void scatter(Words words, Dice dice, int thinning) {
    const std::vector<int> used = words.used();
    // With 4096 words or more, a thinning of 0 makes 1 + 4096 / 4 = 1025 writes, and 7 makes 1 +
    // 4096 / 512 = 9.
    for (int left = 1 + std::min(words.count(), 4096) / (4 << thinning); left > 0; --left) {
        const int n = dice.one_in(2) ? near_a_used_word(used, dice) : dice.below(words.count());
        words.set(n, awkward_word(dice));
    }
}

void apply(const Patch& patch, PatchKind kind, Bytes& file) {
    Words words(file);
    Dice dice(patch.place);
    // The max avoids a modulo by 0 in a file of one byte, where set() then ignores word 0.
    const int word = patch.place % std::max(words.count(), 1);
    const std::size_t byte = patch.place % file.size();
    switch (kind) {
        case PatchKind::word: words.set(word, patch.value); break;
        case PatchKind::used_word:
            words.set(near_a_used_word(words.used(), dice), patch.value);
            break;
        case PatchKind::byte: file[byte] = static_cast<char>(patch.value); break;
        case PatchKind::scatter: scatter(words, dice, patch.value & 7); break;
        case PatchKind::fill:
            for (int n = word; n < words.count(); ++n) words.set(n, patch.value);
            break;
        // This shortens the file, as `byte` is below its size. A place that is a multiple of the
        // size empties it, and later patches pass over it.
        case PatchKind::cut: file.resize(byte); break;
        case PatchKind::grow: file.append(patch.place, static_cast<char>(patch.value)); break;
        default: break;
    }
}

}  // namespace

void apply_patches(std::span<const Patch> patches, builder::Lumps& files) {
    // Listed before anything is removed, so that a file number means the same for every patch; one
    // that leads to a removed file is skipped.
    std::vector<std::string> names;
    for (const auto& [name, content] : files) names.push_back(name);
    for (const Patch& patch : patches) {
        const auto file = files.find(names[patch.file % names.size()]);
        if (file == files.end() || file->second.empty()) continue;
        const auto kind = static_cast<PatchKind>(static_cast<int>(patch.kind) %
                                                 static_cast<int>(PatchKind::count));
        if (kind == PatchKind::remove) {
            files.erase(file);
        } else {
            apply(patch, kind, file->second);
        }
    }
}

Patch random_patch(Dice& dice) {
    using enum PatchKind;
    constexpr PatchKind usual[] = {word, used_word, used_word, scatter, scatter, scatter, byte};
    constexpr PatchKind drastic[] = {fill, fill, cut, grow, remove};
    return {.file = static_cast<std::uint8_t>(dice.below(256)),
            .kind = dice.one_in(8) ? dice.among(drastic) : dice.among(usual),
            .place = static_cast<std::uint16_t>(dice.below(dice.one_in(4) ? 64 : 1 << 16)),
            .value = awkward_word(dice)};
}

std::int16_t awkward_word(Dice& dice) {
    constexpr int edges[] = {32, 36, 40, 50, 64, 100, 128, 160, 200, 256, 300, 1000, 2048, 16384};
    const int nudge = dice.below(3) - 1;
    switch (dice.below(8)) {
        case 0: return static_cast<std::int16_t>(dice.below(1 << 16));
        case 1: return static_cast<std::int16_t>(dice.among(edges) + nudge);
        case 2: return static_cast<std::int16_t>(-dice.among(edges) + nudge);
        // Gives 32766, 32767 or 32768, and the cast wraps the last to -32768.
        case 3: return static_cast<std::int16_t>(INT16_MAX + nudge);
        case 4: return static_cast<std::int16_t>(nudge);
        default: return static_cast<std::int16_t>(dice.below(28) - 4);
    }
}

}  // namespace keldrave::fuzz
