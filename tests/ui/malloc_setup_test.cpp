// First, as in the program's main: the header must find the C library by itself.
// clang-format off
#include "ui/freed_memory.h"
// clang-format on

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// The address sanitizer brings an allocator of its own: malloc's settings and
// figures do not apply to it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizersAllocator = true;
#else
constexpr bool kSanitizersAllocator = false;
#endif

// Where a block goes, so that the compiler cannot leave out a malloc and its free.
void* volatile g_block = nullptr;

// The arenas malloc has made so far: malloc_info writes one <heap> for each.
int arenaCount() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr) return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string xml(text, size);
    std::free(text);
    int count = 0;
    for (std::size_t at = xml.find("<heap nr="); at != std::string::npos;
         at = xml.find("<heap nr=", at + 1))
        ++count;
    return count;
}

TEST(MallocSetUp, threadsShareOneArena) {
    if (kSanitizersAllocator) GTEST_SKIP() << "the sanitizer's allocator is in use";
    lajota::setUpMalloc();
    constexpr int kThreads = 6;
    std::latch allAllocated(kThreads);
    std::latch counted(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            void* volatile block = std::malloc(4096);
            allAllocated.count_down();
            counted.wait();
            std::free(block);
        });
    }
    allAllocated.wait();
    const int arenas = arenaCount();
    counted.count_down();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(arenas, 1);
}

// By default a freed mapped block raises the limit to its size, and the
// blocks below it come from the heap from then on.
TEST(MallocSetUp, largeBlocksStayMappedAfterALargerOneIsFreed) {
    if (kSanitizersAllocator) GTEST_SKIP() << "the sanitizer's allocator is in use";
    lajota::setUpMalloc();
    g_block = std::malloc(8 << 20);
    std::free(g_block);
    const std::size_t mappedBefore = mallinfo2().hblks;
    g_block = std::malloc(2 << 20);
    const std::size_t mappedWith = mallinfo2().hblks;
    std::free(g_block);
    EXPECT_EQ(mappedWith, mappedBefore + 1);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}

}  // namespace

#endif
