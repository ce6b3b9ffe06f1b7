/*
 * Works in cell boundaries rather than cells: Start stores the source range and the boundary of it
 * nearest the press, and Step builds a target range from these two and the boundary nearest the
 * pointer. The target is kept as the tool's pending range, where Finish picks it up to run one
 * fill command. Cancel just clears that range.
 */
#include "tools/gestures/table/TableFillGesture.h"

#include <algorithm>
#include <cstdlib>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableAutoFillCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/ui/services/KeyState.h"
#include "tools/table/TableEditTool.h"

TableFillGesture::TableFillGesture(TableEditTool& tool) : DragGesture(tool), m_tool(tool)
{
}

// With the anchor at (3, 2), a pointer boundary of (5, 3) is 2 across and 1 down, so GrowFillX
// gets 5; (4, 3) is a tie, so GrowFillY gets 3.
Table::CRange TableFillGesture::FillRange(const Table::CRange& source, const CPoint& anchor, const CPoint& boundary)
{
    Table::CRange range = source;
    // A tie goes down the rows.
    if (std::abs(boundary.y - anchor.y) < std::abs(boundary.x - anchor.x))
        range.GrowFillX(boundary.x);
    else
        range.GrowFillY(boundary.y);
    return range;
}

void TableFillGesture::Start(UINT)
{
    CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    m_source = m_tool.GetEditRange();
    const CPoint point = m_tool.ToTable(m_tool.GetDragStart());
    m_anchor.x = std::clamp(table->LogToCellXNearest(point.x), m_source.GetX1(), m_source.GetX2());
    m_anchor.y = std::clamp(table->LogToCellYNearest(point.y), m_source.GetY1(), m_source.GetY2());
    m_tool.SetPendingRange(m_source);
}

void TableFillGesture::Step(UINT)
{
    CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    const CPoint point = m_tool.ToTable(m_tool.GetDragPoint());
    // The upper limit is the count itself, since 4 columns have boundaries 0 to 4.
    const CPoint boundary(std::clamp(table->LogToCellXNearest(point.x), 0, table->GetColumnCount()),
                          std::clamp(table->LogToCellYNearest(point.y), 0, table->GetRowCount()));
    m_tool.SetPendingRange(FillRange(m_source, m_anchor, boundary));
    m_tool.InvalidateControls();
}

void TableFillGesture::Finish(UINT)
{
    // Taken before the pending range is cleared, which happens ahead of the early return too.
    const Table::CRange target = m_tool.GetPendingRange();
    m_tool.SetPendingRange(Table::CRange());
    DornelView* view = View();
    Selection* selection = GetSelection();
    if (!view || !selection || !m_tool.GetTable() || target.IsEmpty() || target == m_source)
        return;
    // The fill reads its target from the cell selection.
    selection->EnsureTableSelection();
    const CPoint current = selection->GetTableSelection()->GetCurrent();
    selection->GetTableSelection()->SetRange(target);
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new TableAutoFillCmd(m_source, GetKeyState(VK_SHIFT) >= 0)), selection);
    // The selection was lent to the command as its target, so the source range and the current
    // cell go back in.
    selection->GetTableSelection()->SetRange(m_source);
    selection->GetTableSelection()->SetCurrent(current);
    transaction.FullUpdate(false);
}

void TableFillGesture::Cancel()
{
    m_tool.SetPendingRange(Table::CRange());
}
