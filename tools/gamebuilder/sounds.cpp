/*
 * Synthesizes sounds as lists of float samples and packs them into mono WAV files with 16 bits a
 * sample. tone renders one shape, tones joins several end to end, and wav_sound does the
 * conversion to integers.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "gamebuilder/music.h"

namespace keldrave::builder {

namespace {

// `cycles` counts the periods since the tone began. Noise takes a new level in each half of one.
double level_of(Wave wave, double cycles) {
    // A glide may take the frequency below zero, and a negative double must not be converted to an
    // unsigned type.
    const auto half = static_cast<std::uint32_t>(std::abs(2 * cycles));
    if (wave == Wave::square) return half % 2 == 0 ? 1 : -1;
    // The level depends on the half period alone, so the same tone gives the same noise each time.
    // The shift leaves 0 to 65535, scaled to -1 up to just below 1.
    if (wave == Wave::noise) return (half * half * 2654435761U >> 16) / 32768.0 - 1;
    return std::sin(2 * std::numbers::pi * cycles);
}

Bytes riff_chunk(const std::string& kind, const Bytes& content) {
    return kind + pack_longs({static_cast<int>(content.size())}) + content;
}

}  // namespace

Samples tone(const Tone& shape) {
    const int count = std::lround(shape.milliseconds / 1000.0 * samples_per_second);
    Samples samples;
    double cycles = 0;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double volume = shape.volume * (shape.fades ? 1 - progress : 1);
        samples.push_back(static_cast<float>(volume * level_of(shape.wave, cycles)));
        // Adding up the phase keeps the wave unbroken while the pitch glides.
        cycles += (shape.hertz + shape.glide * progress) / samples_per_second;
    }
    return samples;
}

Samples tones(const std::vector<Tone>& shapes) {
    Samples samples;
    for (const Tone& shape : shapes) std::ranges::copy(tone(shape), std::back_inserter(samples));
    return samples;
}

AudioFile wav_sound(const std::string& name, const Samples& samples) {
    constexpr int plain_samples = 1;
    constexpr int channels = 1;
    constexpr int bytes_each = 2;
    const Bytes format = pack_words({plain_samples, channels}) +
                         pack_longs({samples_per_second, samples_per_second * bytes_each}) +
                         pack_words({bytes_each, 8 * bytes_each});
    Bytes data;
    for (const float sample : samples)
        data += pack_words({static_cast<int>(32767 * std::clamp(sample, -1.0F, 1.0F))});
    return {name, "wav",
            riff_chunk("RIFF", "WAVE" + riff_chunk("fmt ", format) + riff_chunk("data", data))};
}

}  // namespace keldrave::builder
