/*
 * Gives a positive thread count: the affinity mask decides first, the standard library's count
 * steps in when it cannot be read.
 */
#include "platform/runtime/usable_cores.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

int usableCores() { return 1; }

#else

#include <sched.h>

#include <algorithm>
#include <thread>

int usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Process id 0 asks about the caller; the mask has to be cleared beforehand.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(CPU_COUNT(&allowed), 1);
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

#endif
