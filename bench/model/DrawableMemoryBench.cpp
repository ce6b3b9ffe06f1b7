#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#ifdef TESSARY_BENCH_MIMALLOC
#include <mimalloc.h>
#else
#include <malloc.h>
#endif

#include "model/DrawObject.h"
#include "model/Layer.h"

namespace {

constexpr int kDrawables = 100000;

#ifdef TESSARY_BENCH_MIMALLOC
// The allocator the benchmarks link replaces malloc and operator new, so
// glibc's own figures stay empty: the bytes of the blocks this thread's
// heap holds in use, as the allocator itself counts them (every block at
// its size class, the allocator's rounding included).
bool AddUsedBlock(const mi_heap_t*, const mi_heap_area_t*, void* block, std::size_t size, void* total)
{
    if (block)
        *static_cast<std::size_t*>(total) += size;
    return true;
}

std::size_t HeapInUse()
{
    std::size_t total = 0;
    mi_heap_collect(mi_heap_get_default(), false);
    mi_heap_visit_blocks(mi_heap_get_default(), true, &AddUsedBlock, &total);
    return total;
}

const char* const kAllocator = "mimalloc";
#else
// Heap in use: the arena's allocated blocks and the mapped large blocks.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

const char* const kAllocator = "glibc";
#endif

// What one plain drawable costs on a layer, its own allocations included:
// the heap growth of 100,000 new drawables over the count. Inserted at the
// front, so the figure measures the drawable and not the way it is linked.
void BM_PlainDrawableBytes(benchmark::State& state)
{
    double perDrawable = 0;
    for (auto _ : state) {
        auto layer = std::make_unique<Layer>();
        state.PauseTiming();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        for (int i = 0; i < kDrawables; ++i)
            layer->InsertFirstChild(new DrawObject);
        state.PauseTiming();
        const std::size_t after = HeapInUse();
        perDrawable = after > before ? static_cast<double>(after - before) / kDrawables : 0.0;
        layer.reset();
        state.ResumeTiming();
    }
    // A figure of nothing means the count does not see the allocator the
    // drawables come from, not that they are free.
    if (perDrawable <= 0) {
        state.SkipWithError("no heap growth was counted: the count does not see the linked allocator");
        return;
    }
    state.SetLabel(kAllocator);
    state.counters["bytes_per_drawable"] = perDrawable;
    state.counters["sizeof_DrawObject"] = static_cast<double>(sizeof(DrawObject));
}
BENCHMARK(BM_PlainDrawableBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
