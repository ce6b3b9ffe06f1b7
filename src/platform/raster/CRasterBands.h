#pragma once

#include <functional>

// Splits raster work into bands (of rows or columns) that a small pool of
// threads, bounded by the machine's cores, runs at once. Each band writes
// only its own part of the output, so a result never depends on the split.
// A split asked for while the pool is busy (from another build or from
// inside a band) runs on the caller's thread.
class CRasterBands
{
public:
    // Calls body(begin, end) over bands covering [0, count), each of at least
    // minimum items (so one band when count is below twice that), and returns
    // when all are done. The first exception a band throws is thrown again
    // here.
    static void For(int count, int minimum, const std::function<void(int, int)>& body);

    // Pixels below which a band is not worth handing to another thread:
    // waking one costs some 50 us here, as long as a paint loop takes over
    // about 65,000 pixels, so a split first pays from about two such bands
    // (bench_raster's BM_SplitPaint and BM_SplitBlur). Smaller bands would
    // share out better under load, but the blur's column bands must stay
    // wide.
    static constexpr int c_nBandPixels = 65536;
    // The fewest rows of the given width that make a band.
    static int RowsPerBand(int width) { return c_nBandPixels / (width > 0 ? width : 1) + 1; }

    // Threads a split may use, the caller's included, never more than the
    // cores the process may run on; 1 keeps every build on its caller, 0
    // gives back the default (eight, or fewer cores).
    static void SetThreadLimit(int threads);
    static int ThreadLimit();
    // Overrides the callers' smallest band (0 gives it back to them), so that
    // tests can split even small images.
    static void SetMinimumBand(int items);
};
