/*
 * Records a frame's column count, gap, wrap, alignment, column boxes and padding beside what the
 * base position records, and writes them back on Restore. Only a full snapshot holds this text
 * part. The frame is kept as a plain pointer, so it must still exist at Restore.
 */
#include "model/text/FrameObjectPosition.h"

#include <cstdlib>

#include "model/text/ColumnProxy.h"
#include "model/text/Frame.h"

IMPLEMENT_DYNAMIC(FrameObjectPosition, ObjectPosition)

FrameObjectPosition::FrameObjectPosition(Frame* frame, bool full) : ObjectPosition(frame, full), m_pFrame(frame)
{
    if (!full)
        return;
    m_nColumnCount = int(frame->GetTextColumns().size());
    m_nColumnGap = frame->GetColumnGap();
    m_bTextWrap = frame->GetTextWrap();
    m_nVAlign = frame->GetVAlignment();
    for (const auto& column : frame->GetTextColumns())
        m_columnBoxes.push_back(column->GetFlowBox());
    m_rcPadding = frame->GetPadding();
}

void FrameObjectPosition::Restore(bool refresh)
{
    ObjectPosition::Restore(refresh);
    if (!IsFull())
        return;
    Frame* frame = m_pFrame;
    // A frame recorded before it had columns keeps what it has.
    if (m_nColumnCount > 0)
        frame->SetColumnCount(m_nColumnCount);
    frame->m_nColumnGap = m_nColumnGap;
    frame->m_bTextWrap = m_bTextWrap;
    frame->m_nVAlign = m_nVAlign;
    // The column count is set first so that each box has a column to go to; the shorter list ends
    // the loop.
    for (size_t c = 0; c < m_columnBoxes.size() && c < frame->GetTextColumns().size(); ++c)
        frame->SetColumnFlowBox(int(c), m_columnBoxes[c]);
    // Margins follow from the boxes; a snapshot without boxes (of a new
    // frame or a clone) leaves them as they are.
    if (!m_columnBoxes.empty()) {
        const int left = m_columnBoxes.front().left;
        const int right = m_columnBoxes.back().right;
        const int width = frame->GetSize().cx;
        // Width 200 with boxes from 10 to 190 gives margins of 10 and 10. Width -200 with boxes
        // from -190 to -10 gives the same: abs(-10) and -190 + 200.
        if (width < 0) {
            frame->m_nRightMargin = std::abs(right);
            frame->m_nLeftMargin = left - width;
        } else {
            frame->m_nRightMargin = width - right;
            frame->m_nLeftMargin = left;
        }
    }
    frame->m_rcPadding = m_rcPadding;
}
