#include "mojo/app/heap_tuning.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mojo {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // The largest threshold glibc accepts for mapping blocks on their own, and room to keep a
    // few frames' worth of freed memory before trimming the heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace mojo
