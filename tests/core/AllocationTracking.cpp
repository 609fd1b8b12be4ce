/*
 * Replaces the program's global operator new so that, while tracking is on, each request can raise
 * a shared maximum, which LargestAllocation resets and reads.
 */
#include "AllocationTracking.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> tracking{false};
std::atomic<std::size_t> largest{0};
} // namespace

void* operator new(std::size_t size)
{
    if (tracking.load(std::memory_order_relaxed)) {
        std::size_t seen = largest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so a larger size stored by another thread ends the loop
        // and is not overwritten.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) { }
    }
    // malloc(0) may return null, which would be taken for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace norvik::testing {

LargestAllocation::LargestAllocation()
{
    largest = 0;
    tracking = true;
}

LargestAllocation::~LargestAllocation() { tracking = false; }

std::size_t LargestAllocation::Bytes() const { return largest.load(); }

} // namespace norvik::testing
