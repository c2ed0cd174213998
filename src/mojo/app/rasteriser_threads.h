#pragma once

namespace mojo {

// Mesa's software renderer, llvmpipe, rasterises on one thread per core, and every one of them
// wakes for every frame: for a 2D game's frames that costs far more CPU than it saves time.
// Unless the user has chosen a number (LP_NUM_THREADS), this asks for two, or for none (drawing
// on the calling thread) when the system would refuse them threads. Only llvmpipe reads
// the variable, so a hardware renderer is left as it is. Must run before the first window is
// made (the GL screen reads it then) and before any other thread may read the environment.
void PreferFewRasteriserThreads();

}  // namespace mojo
