#pragma once

// <cstddef> defines __GLIBC__ on the GNU C library's systems: without a
// standard header first, the checks below would see nothing and do nothing.
#include <cstddef>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The program draws its pictures on a few threads, in large temporary images.
// With the C library's usual arena per thread, what those threads free stays
// with the process; with one arena it can be handed back, which the window
// does after drawing a new scale's set and after each of its modal windows,
// so that a resize and back leaves the memory where it was.
namespace lajota {

// Blocks from this size up are mapped on their own and go back to the system
// as soon as they are freed. Left to itself, malloc raises this limit to the
// largest block freed so far, and the next pictures' temporaries then stay
// in its heap.
inline constexpr int kLargestHeapBlock = 128 * 1024;

// One malloc arena for every thread, and large blocks mapped on their own.
// At the start of main, before any thread.
inline void setUpMalloc() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

// Gives the free memory of the malloc arena back to the system.
inline void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace lajota
