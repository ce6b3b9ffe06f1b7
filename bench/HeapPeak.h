#pragma once

#include <cstddef>

// The peak of the heap over a stretch of a benchmark: the bytes of live
// blocks, counted by the benchmark's own hooks of malloc and operator new
// (which hand every block on to the linked allocator, mimalloc), or in the
// address-sanitizer builds by the hooks its allocator calls.
class HeapPeak
{
public:
    static bool Available();
    // The peak starts again from the bytes live now.
    static void Start();
    // The most bytes live at once since Start, above those live at Start.
    static std::size_t PeakBytes();
};
