/*
 * Keeps a reference in the formula in step with the pointer by calling InsertReference again as
 * the block from the pressed cell changes. Start switches text editing off and opens a view
 * update, and m_bUpdating records that Finish or Cancel must close it. Finish returns to typing,
 * either in the formula bar or in the cell.
 */
#include "tools/gestures/table/TablePointGesture.h"

#include <algorithm>

#include "model/tables/CTableProxy.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CRange.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "tools/table/TableEditTool.h"

TablePointGesture::TablePointGesture(TableEditTool& tool) : DragGesture(tool), m_tool(tool)
{
}

CPoint TablePointGesture::CellAt(const CPoint& point) const
{
    // Callers check for the table first. The inner max keeps the upper limit at 0 for an empty
    // grid, as std::clamp needs its limits in order.
    CTableProxy* table = m_tool.GetTable();
    // Within the grid: a reference past the last line names no cell.
    return CPoint(std::clamp(table->LogToCellX(point.x), 0, std::max(table->GetColumnCount() - 1, 0)),
                  std::clamp(table->LogToCellY(point.y), 0, std::max(table->GetRowCount() - 1, 0)));
}

void TablePointGesture::Start(UINT)
{
    if (!m_tool.GetTable())
        return;
    m_tool.SetPendingRange(Table::CRange());
    m_anchor = CellAt(m_tool.ToTable(m_tool.GetDragStart()));
    m_tool.InsertReference(Table::CRange(m_anchor));
    m_tool.BeginViewUpdate();
    m_bUpdating = true;
    m_tool.SetTextEditing(false);
}

void TablePointGesture::Step(UINT)
{
    if (!m_tool.GetTable())
        return;
    const CPoint at = CellAt(m_tool.ToTable(m_tool.GetDragPoint()));
    // Both corners inside the block.
    const Table::CRange block(std::min(m_anchor.x, at.x), std::min(m_anchor.y, at.y), std::max(m_anchor.x, at.x) + 1,
                              std::max(m_anchor.y, at.y) + 1);
    // From (3, 1) to (1, 2) the block is (1, 1, 4, 3), its ends exclusive, whichever way the drag
    // went.
    m_tool.InsertReference(block);
    m_tool.InvalidateControls();
}

void TablePointGesture::Finish(UINT)
{
    m_tool.SetPendingRange(Table::CRange());
    // In the bar the caret goes to the end of the edit's selection, and pointing is not switched
    // off here.
    if (m_tool.IsPointingIntoBar()) {
        if (CXTPControlEdit* edit = m_tool.GetFormulaEdit()) {
            int start = 0, end = 0;
            edit->GetSel(start, end);
            edit->SetFocus();
            edit->SetSel(end, end);
        }
    } else {
        m_tool.SetPointing(false, false);
        if (Story::CSelection* text = m_tool.GetTextSelectionOfView(); text && text->HasPosition())
            text->SetCaretToLast();
        m_tool.SetTextEditing(true);
    }
    // Start may have returned before opening the update.
    if (m_bUpdating)
        m_tool.EndViewUpdate();
    m_bUpdating = false;
    m_tool.InvalidateControls();
}

void TablePointGesture::Cancel()
{
    m_tool.SetPendingRange(Table::CRange());
    m_tool.SetPointing(false, false);
    if (m_bUpdating)
        m_tool.EndViewUpdate();
    m_bUpdating = false;
    m_tool.InvalidateControls();
}
