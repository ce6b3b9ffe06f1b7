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
    // minimum items (but for the last), and returns when all are done. The
    // first exception a band throws is thrown again here.
    static void For(int count, int minimum, const std::function<void(int, int)>& body);

    // Threads a split may use, the caller's included; 1 keeps every build on
    // its caller, 0 allows all cores again.
    static void SetThreadLimit(int threads);
    static int ThreadLimit();
    // Overrides the callers' smallest band (0 gives it back to them), so that
    // tests can split even small images.
    static void SetMinimumBand(int items);
};
