/*
 * Applies one kind of frame setting, chosen by the constructor used, to the selected frame. Redo
 * takes a snapshot of the frame before it changes anything, and Undo restores and drops it, so the
 * two must alternate. Both tell the views before and after, with an extra hint when the text wrap
 * switched.
 */
#include "commands/text/FrameMarginsCmd.h"

#include "commands/SelectionHints.h"
#include "model/settings/ObjectPosition.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr int kDescription = 1608;
} // namespace

FrameMarginsCmd::FrameMarginsCmd(int kind, int columnIndex) : m_nKind(kind), m_nColumnIndex(columnIndex) {}

FrameMarginsCmd::FrameMarginsCmd(int columnIndex, const CRect& rect) : FrameMarginsCmd(ColumnRect, columnIndex)
{
    m_rcColumn = rect;
}

FrameMarginsCmd::FrameMarginsCmd(int columnCount, int gap, bool textWrap) : FrameMarginsCmd(Columns, 0)
{
    m_nColumnCount = columnCount;
    m_nGap = gap;
    m_bTextWrap = textWrap;
}

// The arguments alone pick the kind: one number is an alignment, four are paddings, a number with
// a rectangle is a column.
FrameMarginsCmd::FrameMarginsCmd(int verticalAlignment) : FrameMarginsCmd(VerticalAlignment, 0)
{
    m_nVAlign = verticalAlignment;
}

FrameMarginsCmd::FrameMarginsCmd(int left, int top, int right, int bottom) : FrameMarginsCmd(Padding, 0)
{
    m_rcPadding = CRect(left, top, right, bottom);
}

FrameMarginsCmd::~FrameMarginsCmd() = default;

CString FrameMarginsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void FrameMarginsCmd::Relayout(Frame& frame) const
{
    frame.LayoutColumns();
    frame.Uncompose();
}

void FrameMarginsCmd::Redo()
{
    Frame* frame = GetSelectedFrame();
    if (!frame)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pSnapshot.reset(frame->CreatePosition(1));
    m_bWrapChanged = false;
    switch (m_nKind) {
    case ColumnRect: {
        const int last = int(frame->GetTextColumns().size()) - 1;
        const CRect box(frame->GetBBox(true));
        // The outer edges of the first and last columns are kept as frame margins: with the box
        // starting at 100 and the column at 120, the left margin is 20. A single column is both
        // first and last and sets both.
        if (m_nColumnIndex == 0)
            frame->SetLeftMargin(m_rcColumn.left - box.left);
        if (m_nColumnIndex == last)
            frame->SetRightMargin(box.right - m_rcColumn.right);
        frame->SetColumnFlowBox(m_nColumnIndex, m_rcColumn);
        break;
    }
    case Columns:
        frame->SetColumnCount(m_nColumnCount);
        frame->SetColumnGap(m_nGap);
        frame->LayoutColumns();
        // Compared before the new value is set, since afterwards the two would match. Undo reads
        // the result too.
        m_bWrapChanged = m_bTextWrap != frame->GetTextWrap();
        frame->SetTextWrap(m_bTextWrap);
        break;
    case VerticalAlignment:
        frame->SetVAlignment(m_nVAlign);
        frame->Uncompose();
        break;
    case Padding:
        frame->SetPadding(m_rcPadding);
        Relayout(*frame);
        break;
    default:
        break;
    }
    frame->InvalidateBounds(0);
    UpdateViews(SelectionHint::AfterChange);
    if (m_bWrapChanged)
        UpdateViews(SelectionHint::TextWrap);
}

void FrameMarginsCmd::Undo()
{
    Frame* frame = GetSelectedFrame();
    if (!frame || !m_pSnapshot)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_pSnapshot->Restore(true);
    // These two kinds repeat the layout step of their Redo, now with the restored values.
    if (m_nKind == VerticalAlignment)
        frame->Uncompose();
    else if (m_nKind == Padding)
        Relayout(*frame);
    // A second Undo finds no snapshot and returns; the next Redo takes a new one.
    m_pSnapshot.reset();
    frame->InvalidateBounds(0);
    UpdateViews(SelectionHint::AfterChange);
    if (m_bWrapChanged)
        UpdateViews(SelectionHint::TextWrap);
}
