// SDL's video subsystem and the objects that it hands out.
#pragma once

#include <memory>

#include <SDL.h>

namespace keldrave::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Release>;

// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

// Whether the running video driver shows anything. With no display SDL falls back, without a word,
// on one that does not.
bool driver_has_display();

// A centred window to be drawn through its surface; null on failure.
Owned<SDL_Window> create_window(int width, int height);

// A picture of 0xFFRRGGBB pixels without gaps between its rows, all black; null on failure.
Owned<SDL_Surface> create_canvas(int width, int height);

}  // namespace keldrave::sdl
