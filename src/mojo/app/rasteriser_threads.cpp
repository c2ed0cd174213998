#include "mojo/app/rasteriser_threads.h"

#include <cstdlib>

namespace mojo {

void PreferFewRasteriserThreads() {
    // Does nothing when the variable is set, even to an empty value.
    setenv("LP_NUM_THREADS", "2", 0);
}

}  // namespace mojo
