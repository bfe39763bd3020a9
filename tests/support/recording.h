// What would be heard from the real mixer: SDL's disk driver writes it to a file in the test's
// folder.
#pragma once

namespace keldrave::test {

constexpr const char* recording_file = "heard.raw";

// For this process and those that it starts. Each opening of the mixer begins a new recording.
void record_audio();

// Whether it holds more than a faint hiss so far.
bool sound_was_heard();

}  // namespace keldrave::test
