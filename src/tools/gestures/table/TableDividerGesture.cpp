/*
 * Tracks a divider as a position held by the gesture and shown by the tool; the table itself
 * changes on release. Start reads the divider's present position, Step passes the pointer through
 * Limit, and Finish turns the last position into commands of one transaction. For row dividers
 * Start also opens a view update, which Finish or Cancel must close, and both set the tool's
 * position back to -1.
 */
#include "tools/gestures/table/TableDividerGesture.h"

#include <algorithm>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HideCmd.h"
#include "commands/objects/ShowCmd.h"
#include "commands/tables/TableResizeCellsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/ui/services/KeyState.h"
#include "tools/table/TableEditTool.h"

namespace {

// What column i needs at the least: its first cell's side margins.
int ColumnMargins(const CTableProxy& table, int column)
{
    // Row 0 stands for the whole column, and a missing cell asks for no width.
    const Table::CCell* cell = table.GetCell(column, 0);
    return cell ? cell->GetMargin().left + cell->GetMargin().right : 0;
}

} // namespace

TableDividerGesture::TableDividerGesture(TableEditTool& tool, bool columns, int divider)
    : DragGesture(tool), m_tool(tool), m_bColumns(columns), m_nDivider(divider)
{
}

// With columns at 0, 100 and 200 and margins of 10 in each, divider 1 stays at 10 or more; 250 is
// kept without Ctrl and becomes 190 with it. The table is read unchecked, so the caller must make
// sure there is one, as Step does.
int TableDividerGesture::Limit(int coordinate, bool control) const
{
    const CTableProxy* table = m_tool.GetTable();
    const Table::CColPos& lines = m_bColumns ? table->GetColPosX() : table->GetColPosY();
    const int count = lines.GetCount() - 1;
    const auto least = [&](int line) {
        return m_bColumns ? ColumnMargins(*table, line) : table->GetMinRowHeight(line);
    };
    const int i = m_nDivider;
    // The near edge has no lower bound, as moving it outward enlarges the first line.
    if (i == 0)
        return std::min(coordinate, lines.Get(1) - least(0));
    const int lower = lines.Get(i - 1) + least(i - 1);
    if (coordinate < lower)
        return lower;
    if (!control)
        return coordinate;
    // The far edge has no next line to take from, so Ctrl keeps it from moving outward.
    const int upper = i < count ? lines.Get(i + 1) - least(i) : lines.Get(i);
    return std::min(coordinate, upper);
}

void TableDividerGesture::Start(UINT)
{
    const CTableProxy* table = m_tool.GetTable();
    if (!table)
        return;
    m_nPosition = (m_bColumns ? table->GetColPosX() : table->GetColPosY()).Get(m_nDivider);
    m_tool.SetDividerPosition(m_bColumns, m_nPosition);
    if (!m_bColumns) {
        m_tool.BeginViewUpdate();
        m_bViewUpdate = true;
    }
}

void TableDividerGesture::Step(UINT)
{
    if (!m_tool.GetTable())
        return;
    const CPoint point = m_tool.ToTable(m_tool.GetDragPoint());
    m_nPosition = Limit(m_bColumns ? point.x : point.y, GetKeyState(VK_CONTROL) < 0);
    m_tool.SetDividerPosition(m_bColumns, m_nPosition);
    m_tool.InvalidateControls();
}

void TableDividerGesture::Finish(UINT)
{
    // Comes before the early returns, so the view update opened in Start is closed even when
    // nothing changes.
    if (m_bViewUpdate) {
        m_tool.EndViewUpdate();
        m_bViewUpdate = false;
    }
    DornelView* view = View();
    Selection* selection = GetSelection();
    const CTableProxy* table = m_tool.GetTable();
    m_tool.SetDividerPosition(m_bColumns, -1);
    if (!view || !selection || !table)
        return;
    DornelDoc* document = view->GetDornelDoc();
    const Table::CColPos& lines = m_bColumns ? table->GetColPosX() : table->GetColPosY();
    if (m_nPosition == lines.Get(m_nDivider))
        return;
    CmdTransaction transaction(document, CString());
    if (m_nDivider > 0) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableResizeCellsCmd(
                                       m_bColumns, m_nDivider, m_nPosition, GetKeyState(VK_CONTROL) < 0)),
                                   selection);
        return;
    }
    // The near edge: the first line takes the new size and the object
    // moves by as much, so the far edge stays.
    const int first = lines.Get(1);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HideCmd), selection);
    // With lines at 0 and 100 and a drag to -30, boundary 1 goes to 130 and the object then moves
    // by -30, which puts that boundary back at 100.
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new TableResizeCellsCmd(m_bColumns, 1, first - m_nPosition + lines.Get(0), false)),
        selection);
    const V2DLtTranslate move(m_bColumns ? m_nPosition - lines.Get(0) : 0, m_bColumns ? 0 : m_nPosition - lines.Get(0));
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::Move, V2DLtGeneral(move), false)),
        selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ShowCmd), selection);
}

void TableDividerGesture::Cancel()
{
    if (m_bViewUpdate) {
        m_tool.EndViewUpdate();
        m_bViewUpdate = false;
    }
    m_tool.SetDividerPosition(m_bColumns, -1);
}
