/*
 * Replaces the global operator new and delete, so that allocations made through them anywhere in
 * the program are counted. The forms of new below go through Allocate, which adds to one shared
 * counter that AllocationCount reads; the deletes only free, so the figure never falls and a
 * caller compares two readings.
 */
#include "alloc/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so it is ready for allocations made by the constructors of other
// globals.
std::atomic<std::uint64_t> count{0};

// Relaxed order is enough, since the number guards no other data. A request that then fails has
// been counted too.
void* Allocate(std::size_t size, std::size_t align) {
  count.fetch_add(1, std::memory_order_relaxed);
  // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become (40 + 31) / 32 * 32 =
  // 64. Ordinary requests pass 0 and go to malloc, where a size of 0 becomes 1 because new must
  // not return null.
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                              : std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

namespace zintra {
std::uint64_t AllocationCount() {
  return count.load(std::memory_order_relaxed);
}
}  // namespace zintra

void* operator new(std::size_t size) {
  return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
  return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
// Turns the exception into the null that callers of this form expect.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
// Memory from aligned_alloc is released with free as well, so the alignment is not needed here.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
