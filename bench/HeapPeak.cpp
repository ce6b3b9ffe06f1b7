/*
 * Keeps a running total of live heap bytes and its highest value, in one of three ways chosen when
 * compiling: replaced allocation functions over mimalloc, hooks of the address sanitizer, or no
 * counting at all. In the first two, allocations raise the total and may push up the peak, frees
 * lower it, and Start sets peak and base to the current total. PeakBytes is then the peak less the
 * base. The counters are shared by all threads, so the figure covers the whole process and a new
 * Start ends the earlier measurement.
 */
#include "HeapPeak.h"

#ifdef TESSARY_BENCH_MIMALLOC

#include <mimalloc.h>

#include <atomic>
#include <cerrno>
#include <new>

namespace {

// Constant initialisation makes these counters ready before any dynamic initialiser can allocate.
std::atomic<std::ptrdiff_t> g_live{0};
std::atomic<std::ptrdiff_t> g_peak{0};
std::atomic<std::ptrdiff_t> g_base{0};

// Counts the usable size, not the requested one, because Uncount can ask for the same number again
// when the block goes. Null passes through uncounted, so callers can wrap a failed allocation too.
void* Counted(void* block)
{
    if (block) {
        // fetch_add returns the total from before the addition, so the size is added once more to
        // get the total with this block.
        const std::ptrdiff_t live =
            g_live.fetch_add(std::ptrdiff_t(mi_usable_size(block)), std::memory_order_relaxed) +
            std::ptrdiff_t(mi_usable_size(block));
        std::ptrdiff_t peak = g_peak.load(std::memory_order_relaxed);
        // A failed exchange reloads peak. With live at 1000 and peak at 900, another thread
        // storing 1200 makes the exchange fail, and the loop ends without lowering the peak.
        while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
    }
    return block;
}

void Uncount(void* block)
{
    if (block)
        g_live.fetch_sub(std::ptrdiff_t(mi_usable_size(block)), std::memory_order_relaxed);
}

// The size has to be read before mi_free, while the block is still valid.
void Free(void* block) noexcept
{
    Uncount(block);
    mi_free(block);
}

} // namespace

bool HeapPeak::Available()
{
    return true;
}

void HeapPeak::Start()
{
    g_peak.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed);
    g_base.store(g_live.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// The difference is signed and cut off at 0, so it cannot turn into a huge unsigned number.
std::size_t HeapPeak::PeakBytes()
{
    const std::ptrdiff_t above =
        g_peak.load(std::memory_order_relaxed) - g_base.load(std::memory_order_relaxed);
    return above > 0 ? std::size_t(above) : 0;
}

// The C allocation functions and every replaceable operator new and
// delete: the program's own definitions stand before the allocator's.
extern "C" {

void* malloc(size_t size)
{
    return Counted(mi_malloc(size));
}

void* calloc(size_t count, size_t size)
{
    return Counted(mi_calloc(count, size));
}

void* realloc(void* block, size_t size)
{
    // The old size must come off first, as the block may be gone after mi_realloc. Growing from
    // 100 to 300 usable bytes thus raises the total by 200.
    Uncount(block);
    void* moved = mi_realloc(block, size);
    // A failed resize leaves the old block alive, so its bytes go back into the total. A null
    // result for size 0 goes on to Counted, which adds nothing.
    if (!moved && size != 0 && block) {
        Counted(block); // left as it was
        return nullptr;
    }
    return Counted(moved);
}

void* reallocarray(void* block, size_t count, size_t size)
{
    size_t total = 0;
    // Without this check, 2^62 items of 8 bytes would wrap to a total of 0 with a 64-bit size_t.
    // On overflow the old block stays untouched and counted.
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    // Goes through the realloc above, which does the counting; counting here as well would add the
    // block twice.
    return realloc(block, total);
}

void free(void* block)
{
    Free(block);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* block = nullptr;
    const int result = mi_posix_memalign(&block, alignment, size);
    // The caller's pointer is written on success only.
    if (result == 0)
        *out = Counted(block);
    return result;
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return Counted(mi_aligned_alloc(alignment, size));
}

void* memalign(size_t alignment, size_t size)
{
    return Counted(mi_memalign(alignment, size));
}

void* valloc(size_t size)
{
    return Counted(mi_valloc(size));
}

void* pvalloc(size_t size)
{
    return Counted(mi_pvalloc(size));
}

size_t malloc_usable_size(void* block)
{
    return mi_usable_size(block);
}

} // extern "C"

// mi_new throws when memory runs out, while the nothrow forms below return null, which Counted
// hands on.
void* operator new(std::size_t size)
{
    return Counted(mi_new(size));
}

void* operator new[](std::size_t size)
{
    return Counted(mi_new(size));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(mi_new_nothrow(size));
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(mi_new_nothrow(size));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Counted(mi_new_aligned(size, std::size_t(alignment)));
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Counted(mi_new_aligned(size, std::size_t(alignment)));
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Counted(mi_new_aligned_nothrow(size, std::size_t(alignment)));
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Counted(mi_new_aligned_nothrow(size, std::size_t(alignment)));
}

// All forms of delete end in Free, which ignores the size and alignment passed: the size comes
// from the allocator, as it did when the block was counted.
void operator delete(void* block) noexcept
{
    Free(block);
}
void operator delete[](void* block) noexcept
{
    Free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Free(block);
}
void operator delete(void* block, std::align_val_t) noexcept
{
    Free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    Free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    Free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    Free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept
{
    Free(block);
}

#elif defined(__SANITIZE_ADDRESS__)

// The sanitizer's allocator tells its hooks of every block, and the size of
// one about to be freed. Its runtime's interface, declared here: GCC ships
// no header of it.
#include <atomic>

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*freed)(const volatile void*));
int __sanitizer_get_ownership(const volatile void* block);
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
}

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_base{0};
std::atomic<std::size_t> g_peak{0};

void Allocated(const volatile void*, std::size_t size)
{
    const std::size_t live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

// Ownership is asked first because the size query is valid only for a block the sanitizer's
// allocator owns.
void Freed(const volatile void* block)
{
    if (block && __sanitizer_get_ownership(block))
        g_live.fetch_sub(__sanitizer_get_allocated_size(block), std::memory_order_relaxed);
}

// Installs the hooks during static initialisation; a result of 0 means they were not installed,
// and Available then reports false.
const bool g_hooked = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;

} // namespace

bool HeapPeak::Available()
{
    return g_hooked;
}

void HeapPeak::Start()
{
    // One reading serves both stores, so that base and peak start from the same number.
    const std::size_t live = g_live.load(std::memory_order_relaxed);
    g_base.store(live, std::memory_order_relaxed);
    g_peak.store(live, std::memory_order_relaxed);
}

std::size_t HeapPeak::PeakBytes()
{
    const std::size_t peak = g_peak.load(std::memory_order_relaxed);
    const std::size_t base = g_base.load(std::memory_order_relaxed);
    return peak > base ? peak - base : 0;
}

#else

bool HeapPeak::Available()
{
    return false;
}

void HeapPeak::Start()
{
}

// The 0 here means nothing was measured, which Available tells apart from a stretch without
// growth.
std::size_t HeapPeak::PeakBytes()
{
    return 0;
}

#endif
