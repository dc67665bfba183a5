// The floor for launch time and memory: a Java VM and an SDL window with one frame in it, and nothing else.

#include "host/launcher/JavaVm.h"

#include <SDL.h>

#include <cstdio>

int main() {
    if (!launcher::startJavaVm(".") || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 640, 1136, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("first frame\n", stderr);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    std::_Exit(0);
}
