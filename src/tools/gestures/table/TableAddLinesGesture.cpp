/*
 * Previews added or removed end lines by running a real table command outside the undo history.
 * Start records the line count, the end position and the size of the last line; Step undoes the
 * live command, works out the change on the table as it then stands, and runs a new one if needed.
 * Finish undoes the live command too and runs an equal one inside a transaction, while Cancel just
 * leaves it undone.
 */
#include "tools/gestures/table/TableAddLinesGesture.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "tools/table/TableEditTool.h"

namespace {

bool IsColumnEmpty(const CTableProxy& table, int column)
{
    for (int y = 0; y < table.GetRowCount(); ++y)
        if (const Table::CCell* cell = table.GetCell(column, y); cell && cell->HasText())
            return false;
    return true;
}

} // namespace

TableAddLinesGesture::TableAddLinesGesture(TableEditTool& tool, bool columns)
    : DragGesture(tool), m_tool(tool), m_bColumns(columns)
{
}

TableAddLinesGesture::~TableAddLinesGesture() = default;

void TableAddLinesGesture::Start(UINT)
{
    const CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    const Table::CColPos& lines = m_bColumns ? table->GetColPosX() : table->GetColPosY();
    // The positions hold one entry more than there are lines: 4 positions mean 3 lines, and entry
    // 3 is the table's end.
    m_nStartCount = lines.GetCount() - 1;
    m_nStartEnd = lines.Get(m_nStartCount);
    // At least 1, since ChangeFor divides by it.
    m_nStep = std::max(1, m_nStartEnd - lines.Get(m_nStartCount - 1));
    m_nChange = 0;
}

int TableAddLinesGesture::ChangeFor(int coordinate) const
{
    const CTableProxy* table = m_tool.GetTable();
    if (!table || m_nStartCount <= 0)
        return 0;
    // With the end at 100 and a step of 20, coordinate 120 still gives 0, 121 gives 1 and 141
    // gives 2. A single line also ends here, so it is never removed.
    if (coordinate >= m_nStartEnd || m_nStartCount == 1) {
        // Each full step beyond the end adds one.
        return coordinate > m_nStartEnd ? (coordinate - m_nStartEnd - 1) / m_nStep : 0;
    }
    // The start's lines: m_live has been taken back before this is asked.
    const Table::CColPos& lines = m_bColumns ? table->GetColPosX() : table->GetColPosY();
    int n = m_nStartCount;
    while (n > 1 && coordinate < lines.Get(n) &&
           (m_bColumns ? IsColumnEmpty(*table, n - 1) : table->IsRowEmpty(n - 1)))
        --n;
    return n - m_nStartCount;
}

TableLinesCmd* TableAddLinesGesture::MakeCommand(int change) const
{
    // The change must not be 0, which both callers sort out first. For 5 lines, -2 deletes 2 from
    // index 3.
    if (change > 0)
        return m_bColumns ? static_cast<TableLinesCmd*>(new TableInsertColsCmd(change, m_nStartCount, false))
                          : new TableInsertRowsCmd(change, m_nStartCount, false);
    const int count = -change;
    return m_bColumns ? static_cast<TableLinesCmd*>(new TableDeleteColsCmd(count, m_nStartCount - count))
                      : new TableDeleteRowsCmd(count, m_nStartCount - count);
}

void TableAddLinesGesture::TakeBack()
{
    if (m_live)
        m_live->Undo();
    m_live = nullptr;
}

void TableAddLinesGesture::Step(UINT)
{
    TableObject* object = m_tool.GetTableObject();
    if (!object)
        return;
    const CPoint point = m_tool.ToTable(m_tool.GetDragPoint());
    // The change is worked out on the table as it was at the start.
    const int was = m_nChange;
    TakeBack();
    const int change = ChangeFor(m_bColumns ? point.x : point.y);
    m_nChange = change;
    if (change == 0) {
        if (was != 0)
            m_tool.InvalidateControls();
        return;
    }
    // The live change runs outside the undo history.
    Selection only(object->GetDocument(), object);
    m_live = Kernel::CPtr<TableLinesCmd>(MakeCommand(change));
    m_live->SetUpdateViews(false);
    m_live->Do(&only);
    m_tool.InvalidateControls();
}

void TableAddLinesGesture::Finish(UINT)
{
    // Both commands are built for the line count at the start, so the live one must be gone before
    // the kept one runs.
    TakeBack();
    DornelView* view = View();
    Selection* selection = GetSelection();
    if (!view || !selection || m_nChange == 0 || !m_tool.GetTable())
        return;
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(MakeCommand(m_nChange)), selection);
    m_nChange = 0;
}

void TableAddLinesGesture::Cancel()
{
    TakeBack();
    m_nChange = 0;
}
