#include "model/text/frames/FrameObjectPosition.h"

#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"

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
    m_nLeftMargin = frame->GetLeftMargin();
    m_nRightMargin = frame->GetRightMargin();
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
    for (size_t c = 0; c < m_columnBoxes.size() && c < frame->GetTextColumns().size(); ++c)
        frame->SetColumnFlowBox(int(c), m_columnBoxes[c]);
    // The margins as recorded: derived from the boxes they would be off by
    // the remainder of sharing the text width out among the columns, and a
    // snapshot without boxes (of a new frame or a clone) has none to give.
    frame->m_nLeftMargin = m_nLeftMargin;
    frame->m_nRightMargin = m_nRightMargin;
    frame->m_rcPadding = m_rcPadding;
}
