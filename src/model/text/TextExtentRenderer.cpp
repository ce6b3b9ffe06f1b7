/*
 * Sums the pending width at each flush into a running total and lets the base renderer do the rest
 * of the walk.
 */
#include "model/text/TextExtentRenderer.h"

#include <algorithm>
#include <climits>

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"

void TextExtentRenderer::VisitColumn(Story::CColumn& column)
{
    const auto snapshot = column.GetComposed();
    if (!snapshot || snapshot->lines.empty() || column.IsEmpty())
        return;
    const CRect& flow = column.GetFlowBox();
    const CRect lines(flow.left, snapshot->lines.front().GetLineRect().top, flow.right,
                      snapshot->lines.back().GetLineRect().bottom);
    if (IsVisible(column.GetBBox()) && IsVisible(lines))
        TextRenderer::VisitColumn(column);
}

void TextExtentRenderer::Flush()
{
    // The sum is made in 64 bits and clamped, so a very long text stops at INT_MAX and does not
    // overflow.
    m_nWidth = int(std::clamp<long long>((long long)m_nWidth + pendingWidth, INT_MIN, INT_MAX));
    TextRenderer::Flush();
}
