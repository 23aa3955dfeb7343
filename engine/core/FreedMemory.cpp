#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void limitHeaps() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    // Decoded images and frames (megabytes each) get pages of their own, given back whole when
    // freed. Left to itself the threshold rises after the first such free, and the next sheet
    // decoded lands inside a heap that cannot shrink around what was allocated after it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace engine
