/*
 * The process entry hands straight to Main and ignores its arguments.
 */
#include <SDL_main.h>

#include "app/game_main.h"

int main(int /*argc*/, char* /*argv*/[]) {
    Main();
    return 0;
}
