/* The floor under any game on this stack: an 800x600 window "Baseline" with an OpenGL ES 2
 * context made the way the game makes its own, an open OpenAL device and context, and a loop
 * that clears to dark grey, swaps (interval 1) and sleeps out the rest of each 1/60 s.
 * It loads nothing and draws nothing, so its start-up, CPU and memory are what the libraries
 * alone cost. Escape or closing the window ends it. */
#include <AL/al.h>
#include <AL/alc.h>
#include <GLES2/gl2.h>
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_OPENGL);
    if (window == NULL) {
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == NULL) {
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    ALCdevice* device = alcOpenDevice(NULL);
    ALCcontext* sound = device != NULL ? alcCreateContext(device, NULL) : NULL;
    if (sound != NULL) {
        alcMakeContextCurrent(sound);
    }

    const Uint64 rate = SDL_GetPerformanceFrequency();
    const Uint64 period = rate / 60;
    Uint64 next = SDL_GetPerformanceCounter() + period;
    for (int running = 1; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
                running = 0;
            }
        }
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay((Uint32)((next - now) * 1000 / rate));
            next += period;
        } else {
            next = now + period;
        }
    }

    alcMakeContextCurrent(NULL);
    if (sound != NULL) {
        alcDestroyContext(sound);
    }
    if (device != NULL) {
        alcCloseDevice(device);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
