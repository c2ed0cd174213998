/* Counts the frames a program presents, for programs that report no frame rate themselves.
 * Preloaded (LD_PRELOAD=swap_counter.so SWAP_COUNT_FILE=<file>), it wraps SDL_GL_SwapWindow
 * and keeps 64-bit numbers in <file>, shared so another process can read them live:
 *   [0] frames presented, [1] CLOCK_MONOTONIC ns of the first present, [2] of the latest,
 *   [3 + i] how many intervals between two presents lasted i tenths of a millisecond
 *           (the last bin, i = 999, holds every interval of 99.9 ms or more).
 * The difference of two copies of the histogram gives the intervals of the time between them.
 * The caller makes <file> empty first. Read it with `od -An -tu8 -w8 -v <file>`. Costs two
 * atomic adds and one clock read a frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

enum { HeaderSlots = 3, IntervalBins = 1000, SlotCount = HeaderSlots + IntervalBins };

static uint64_t* slots;

__attribute__((constructor)) static void OpenCounter(void) {
    const char* path = getenv("SWAP_COUNT_FILE");
    if (path == NULL) {
        return;
    }
    const int fd = open(path, O_RDWR | O_CREAT, 0644);
    /* Only this process counts, not programs it starts. */
    unsetenv("SWAP_COUNT_FILE");
    if (fd < 0) {
        return;
    }
    if (ftruncate(fd, SlotCount * sizeof(uint64_t)) == 0) {
        void* mapped =
            mmap(NULL, SlotCount * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapped != MAP_FAILED) {
            slots = mapped;
        }
    }
    close(fd);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (real == NULL) {
        *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    }
    real(window);
    if (slots != NULL) {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const uint64_t ns = (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
        if (__atomic_fetch_add(&slots[0], 1, __ATOMIC_RELAXED) == 0) {
            slots[1] = ns;
        } else {
            uint64_t bin = (ns - slots[2]) / 100000u;
            if (bin >= IntervalBins) {
                bin = IntervalBins - 1;
            }
            __atomic_fetch_add(&slots[HeaderSlots + bin], 1, __ATOMIC_RELAXED);
        }
        __atomic_store_n(&slots[2], ns, __ATOMIC_RELAXED);
    }
}
