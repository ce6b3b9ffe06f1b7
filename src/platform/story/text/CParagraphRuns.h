#pragma once

#include <vector>

namespace Story {

// What a reading of all of a paragraph's glyph states finds, kept by the
// paragraph for the stamp and size it was read at: where its runs of one
// attribute set end, and whether it holds a hyphen. Readers of unchanged
// text take it without reading the states again.
struct CParagraphRuns
{
    unsigned long long stamp = 0;
    int size = 0;
    // The end of each run in order; the last is the paragraph's size.
    std::vector<int> ends;
    bool holdsHyphen = false;
};

} // namespace Story
