#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <memory>

#include "model/DrawObject.h"
#include "model/Layer.h"

namespace {

constexpr int kDrawables = 100000;

// Heap in use: the arena's allocated blocks and the mapped large blocks.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What one plain drawable costs on a layer, its own allocations included:
// the heap growth of 100,000 new drawables over the count. Inserted at the
// front, so the figure measures the drawable and not the way it is linked.
void BM_PlainDrawableBytes(benchmark::State& state)
{
    double perDrawable = 0;
    for (auto _ : state) {
        auto layer = std::make_unique<Layer>();
        const std::size_t before = HeapInUse();
        for (int i = 0; i < kDrawables; ++i)
            layer->InsertFirstChild(new DrawObject);
        const std::size_t after = HeapInUse();
        perDrawable = static_cast<double>(after - before) / kDrawables;
        state.PauseTiming();
        layer.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_drawable"] = perDrawable;
    state.counters["sizeof_DrawObject"] = static_cast<double>(sizeof(DrawObject));
}
BENCHMARK(BM_PlainDrawableBytes)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
