#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/layout/CSpan.h"

namespace Story {

class CWrapShape;
using CWrapShapes = std::vector<Kernel::CPtr<CWrapShape>>;

// The stretches of one line band that can take text: the column's extent,
// inside every column shape, outside every other shape by its side rule.
class CBandIntervals
{
public:
    // Stretches narrower than minWidth are dropped.
    static CSpans Get(const CSpan& extent, int top, int bottom, const CWrapShapes& shapes, int minWidth);
    // The first height below top where any shape can change the answer;
    // INT_MAX when none can.
    static int GetNextEventY(int top, const CWrapShapes& shapes);
};

} // namespace Story
