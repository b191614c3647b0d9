#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The program draws its pictures on a few threads, in large temporary images.
// With the C library's usual arena per thread, what those threads free stays
// with the process; with one arena it can be handed back, which the window
// does after drawing a new scale's set, so that a resize and back leaves the
// memory where it was.
namespace lajota {

// One malloc arena for every thread. At the start of main, before any thread.
inline void useOneMallocArena() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Gives the free memory of the malloc arena back to the system.
inline void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace lajota
