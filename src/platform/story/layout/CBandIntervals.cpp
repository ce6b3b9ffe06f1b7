/*
 * Finds the stretches of a line band where text can go. Get starts with the column's extent,
 * narrows it to the inside of the column shapes, cuts out the other shapes one by one and drops
 * what is too narrow. GetNextEventY tells from which height the answer may differ.
 */
#include "platform/story/layout/CBandIntervals.h"

#include <algorithm>
#include <climits>

#include "platform/story/layout/CWrapShape.h"

namespace Story {

namespace {

// Summed in 64 bits, so that many wide spans cannot overflow an int.
long long TotalWidth(const CSpans& spans)
{
    long long w = 0;
    for (const CSpan& s : spans)
        w += s.Width();
    return w;
}

// What is left of the line beside one shape, by the shape's side rule.
CSpans ApplySideRule(const CSpans& avail, const CSpan& cut, WrapToSide::Type side)
{
    // With [0, 100) available and a cut of [30, 50), Left keeps [0, 30), Right and Largest keep
    // [50, 100), and Both keeps the two.
    const CSpans leftOf = IntersectSpans(avail, {{INT_MIN, cut.left}});
    const CSpans rightOf = IntersectSpans(avail, {{cut.right, INT_MAX}});
    switch (side) {
    case WrapToSide::Left:
        return leftOf;
    case WrapToSide::Right:
        return rightOf;
    case WrapToSide::Largest:
        // On equal widths the left side wins.
        return TotalWidth(rightOf) > TotalWidth(leftOf) ? rightOf : leftOf;
    case WrapToSide::Neither:
        return {};
    case WrapToSide::Both:
        break;
    }
    return SubtractSpan(avail, cut);
}

} // namespace

CSpans CBandIntervals::Get(const CSpan& extent, int top, int bottom, const CWrapShapes& shapes, int minWidth)
{
    if (extent.left >= extent.right || bottom <= top)
        return {};
    CSpans avail = {extent};
    // Column shapes go first because Largest compares the widths still available when its shape is
    // applied.
    for (const auto& shape : shapes)
        if (shape->IsColumn() && shape->GetWrapStyle() != WrapStyle::None)
            avail = IntersectSpans(avail, shape->GetInteriorSpans(top, bottom));
    for (const auto& shape : shapes) {
        if (avail.empty())
            break;
        if (shape->IsColumn())
            continue;
        const CSpan cut = shape->GetExclusion(top, bottom);
        if (cut.left < cut.right)
            avail = ApplySideRule(avail, cut, shape->GetWrapToSide());
    }
    CSpans wide;
    // The difference is taken in 64 bits, since an extent near the int limits could overflow it.
    for (const CSpan& s : avail)
        if ((long long)s.right - s.left >= minWidth)
            wide.push_back(s);
    return wide;
}

int CBandIntervals::GetNextEventY(int top, const CWrapShapes& shapes)
{
    int next = INT_MAX;
    for (const auto& shape : shapes)
        next = std::min(next, shape->GetNextEventY(top));
    return next;
}

} // namespace Story
