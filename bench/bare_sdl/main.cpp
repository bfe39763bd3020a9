// The least that SDL needs for what the player does. It runs until it is told to end.
//
//     bare_sdl            presents a window of the player's size at the pace of map mode
//     bare_sdl SONG.mid   plays the song as well

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int frame_ms = 18;

bool play_song(const char* file) {
    return Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) == 0 &&
           Mix_PlayMusic(Mix_LoadMUS(file), -1) == 0;
}

bool is_told_to_end() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (argc > 1 && !play_song(argv[1]))) return 1;
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 640, 400, 0);
    SDL_Surface* const surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;

    for (Uint32 color = 0; !is_told_to_end(); ++color) {
        SDL_FillRect(surface, nullptr, color);
        SDL_UpdateWindowSurface(window);
        SDL_Delay(frame_ms);
    }
    SDL_Quit();
}
