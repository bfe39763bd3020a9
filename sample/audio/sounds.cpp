// The sound effects.

#include "gamebuilder/commands.h"
#include "gamebuilder/music.h"
#include "sample/parts.h"

namespace keldrave::sample {

namespace {

// The last two values are the volume and whether the tone fades; all three helpers let it fade.
Tone ping(double hertz, int milliseconds, double glide = 0) {
    return {hertz, milliseconds, Wave::sine, glide, 0.22, true};
}

// A square wave sounds louder than a sine of the same height, so its volume is 0.08 against 0.22.
Tone buzz(double hertz, int milliseconds, double glide) {
    return {hertz, milliseconds, Wave::square, glide, 0.08, true};
}

Tone rush(double hertz, int milliseconds, double glide) {
    return {hertz, milliseconds, Wave::noise, glide, 0.2, true};
}

}  // namespace

// Stores each sound under its number from sound_id, so the order of the calls doesn't matter. The
// script at the end takes a sound's number as its one argument and reads it back as local variable
// 0.
void add_sounds(GameBuilder& game) {
    const auto add = [&](int id, const std::string& name, const std::vector<Tone>& shapes) {
        game.sound(id) = wav_sound(name, tones(shapes));
    };
    add(sound_id::accept, "Accept", {ping(784, 45), ping(1175, 90)});
    add(sound_id::cancel, "Cancel", {ping(587, 45), ping(392, 90)});
    add(sound_id::cursor, "Cursor", {ping(988, 30)});
    // Written out because ping has a fixed volume of 0.22, and this tick is to be much quieter.
    // Wave and glide keep their defaults.
    add(sound_id::text, "Text",
        {{.hertz = 660, .milliseconds = 16, .volume = 0.08, .fades = true}});
    add(sound_id::hit, "Hit", {rush(2400, 50, -1200), buzz(160, 110, -100)});
    add(sound_id::fire, "Fire", {rush(700, 90, 2000), rush(2800, 380, -2200)});
    add(sound_id::splash, "Splash",
        {ping(300, 70, 500), ping(420, 60, 600), ping(350, 70, 800), rush(4000, 160, -1500)});
    add(sound_id::heal, "Heal", {ping(523, 70), ping(659, 70), ping(784, 70), ping(1047, 260)});
    add(sound_id::wings, "Wings",
        {rush(500, 130, -250), rush(600, 130, -300), rush(500, 130, -250), rush(600, 220, -400)});
    add(sound_id::vanish, "Vanish", {buzz(700, 300, -600)});
    add(sound_id::chime, "Chime",
        {ping(1047, 90), ping(1319, 90), ping(1568, 90), ping(2093, 500)});
    add(sound_id::rumble, "Rumble", {rush(140, 400, 120), rush(260, 1400, -180)});
    add(sound_id::croak, "Croak", {buzz(90, 110, 50), buzz(120, 190, -50)});

    // For NPCs, which can make a noise only through a script.
    game.script(script_id::play_sound) = {
        .name = "play sound", .args = 1, .body = {cmd::play_sound(local_var(0), false, true)}};
}

}  // namespace keldrave::sample
