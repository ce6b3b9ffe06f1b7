/*
 * Selects whole table lines from a press and drag on a bar, by selecting the pressed line's cells
 * and then extending to the line under the pointer. The selection changes as the drag runs, so
 * Finish has only the document's views to update.
 */
#include "tools/gestures/table/TableLineSelectGesture.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "tools/table/TableEditTool.h"

TableLineSelectGesture::TableLineSelectGesture(TableEditTool& tool, bool columns)
    : DragGesture(tool), m_tool(tool), m_bColumns(columns)
{
}

void TableLineSelectGesture::Start(UINT)
{
    CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    const CPoint point = m_tool.ToTable(m_tool.GetDragStart());
    if (m_bColumns) {
        // The range's end is exclusive: column 2 of a table with 4 rows gives (2, 0, 3, 4).
        const int column = m_tool.GetColumnControl()->IndexAt(point.x);
        m_tool.SelectCells(column, 0, Table::CRange(column, 0, column + 1, table->GetRowCount()), true, true, true);
    } else {
        const int row = m_tool.GetRowControl()->IndexAt(point.y);
        m_tool.SelectCells(0, row, Table::CRange(0, row, table->GetColumnCount(), row + 1), true, true, true);
    }
}

void TableLineSelectGesture::Step(UINT)
{
    CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    const CPoint point = m_tool.ToTable(m_tool.GetDragPoint());
    // Names a cell, not an exclusive end, hence the - 1: reaching the line's far cell keeps the
    // selection whole.
    if (m_bColumns)
        m_tool.ExtendSelectionTo(m_tool.GetColumnControl()->IndexAt(point.x), table->GetRowCount() - 1);
    else
        m_tool.ExtendSelectionTo(table->GetColumnCount() - 1, m_tool.GetRowControl()->IndexAt(point.y));
}

void TableLineSelectGesture::Finish(UINT)
{
    if (DornelView* view = View())
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, 16, nullptr);
}
