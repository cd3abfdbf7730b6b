#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationsOfThread = 0;

} // namespace

std::size_t bench::countAllocations() {
    return allocationsOfThread;
}

// The array and non-throwing forms go through these. Not inlined, or GCC would see a `free` of
// what came from `new`, and warn.

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationsOfThread;
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
