#pragma once

// The rows of a frame's columns a new frame takes from the application's
// defaults, shared by the frames' tables: the column count, the gap and the
// left and right margins.

#include <algorithm>
#include <cstddef>

#include "model/NumberDefaultAttribute.h"
#include "model/text/frames/Frame.h"

namespace FrameDefaults {

inline NumberDefaultAttribute<Frame> Columns()
{
    return NumberDefaultAttribute<Frame>(
        u"Columns", u"DefaultFrameNumColumns",
        [](const Frame& f) { return int(std::max<std::size_t>(f.GetTextColumns().size(), 1)); },
        [](Frame& f, int count) { f.SetColumnCount(count); }, 1, 1, Frame::kMaxStoredColumns);
}

inline NumberDefaultAttribute<Frame> Gap()
{
    return NumberDefaultAttribute<Frame>(
        u"Gap", u"DefaultFrameColumnGap", [](const Frame& f) { return f.GetColumnGap(); },
        [](Frame& f, int gap) { f.SetColumnGap(gap); });
}

inline NumberDefaultAttribute<Frame> LeftMargin()
{
    return NumberDefaultAttribute<Frame>(
        u"LeftMargin", u"DefaultFrameLeftMargin", [](const Frame& f) { return f.GetLeftMargin(); },
        [](Frame& f, int margin) { f.SetLeftMargin(margin); });
}

inline NumberDefaultAttribute<Frame> RightMargin()
{
    return NumberDefaultAttribute<Frame>(
        u"RightMargin", u"DefaultFrameRightMargin", [](const Frame& f) { return f.GetRightMargin(); },
        [](Frame& f, int margin) { f.SetRightMargin(margin); });
}

} // namespace FrameDefaults
