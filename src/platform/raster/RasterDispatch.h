#pragma once

// Hot raster loops are compiled twice, for AVX2 and for the baseline, and the
// loader picks the one the processor runs (GCC function clones). Both come
// from the same source without fast-math, so they give the same values.
// ThreadSanitizer instruments the clones' resolvers, which the loader runs
// before the sanitizer is up, so its builds keep the baseline alone.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__) && \
    !defined(__SANITIZE_THREAD__)
#define RASTER_DISPATCH __attribute__((target_clones("avx2", "default")))
#else
#define RASTER_DISPATCH
#endif
