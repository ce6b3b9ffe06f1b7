#pragma once

#include <vector>

namespace Story {

// A horizontal stretch [left, right) of a line band, in column units.
struct CSpan
{
    int left = 0;
    int right = 0;

    int Width() const { return right - left; }
    bool operator==(const CSpan& other) const = default;
};

using CSpans = std::vector<CSpan>;

} // namespace Story
