// Start-up and shut-down of the pages, the window and the input thread, once for each game.
#pragma once

#include <string_view>

namespace keldrave {

// Throws ProgramExit when there is no display. When they are already open they start afresh.
void init_video_and_input();

// Does nothing when they are not open.
void close_video_and_input();

bool video_and_input_open();

void set_window_title(std::string_view title);

// Keeps them open for as long as it lives, however its scope is left.
struct VideoAndInput {
    VideoAndInput() { init_video_and_input(); }
    ~VideoAndInput() { close_video_and_input(); }
    VideoAndInput(const VideoAndInput&) = delete;
    VideoAndInput& operator=(const VideoAndInput&) = delete;
};

}  // namespace keldrave
