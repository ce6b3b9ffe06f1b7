// Moving and copying the selected cells by their border, and cells dropped
// onto the table from elsewhere.
#include <algorithm>

#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TablePasteCmd.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/clipboard/DropEffect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "platform/table/CExporter.h"
#include "platform/table/CSelection.h"
#include "platform/ui/services/DragDropService.h"
#include "tools/table/TableEditTool.h"

namespace {

// Resource id of the string that names the drag's transaction.
constexpr UINT kDragAndDrop = 2297;

DROPEFFECT MoveOrCopy(UINT keyState)
{
    return (keyState & ViewInput::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

} // namespace

// Places a block of the source's size so that the grabbed cell stays under the pointer. With
// source columns 2 to 5 (end excluded) grabbed at 3, a pointer over column 7 gives x0 = 7 - (3 -
// 2) = 6 and x1 = 9, or 8 in a table of eight columns. A block pushed past the left or top edge is
// moved back inside at full size, while the right and bottom edges cut it.
Table::CRange TableEditTool::GetDropRange(const CPoint& point, CPoint& anchor) const
{
    CTableProxy* table = GetTable();
    if (!table)
        return Table::CRange();
    const CPoint cell = GridCellAt(point);
    const Table::CRange& source = m_dragSource;
    const int x0 = std::max(0, cell.x - (m_dragAnchor.x - source.GetX1()));
    const int y0 = std::max(0, cell.y - (m_dragAnchor.y - source.GetY1()));
    const int x1 = std::min(table->GetColumnCount(), x0 + source.GetWidth());
    const int y1 = std::min(table->GetRowCount(), y0 + source.GetHeight());
    // The inner max keeps the upper bound from falling below the lower one when the range is
    // empty, as std::clamp requires.
    anchor = CPoint(std::clamp<int>(cell.x, x0, std::max(x0, x1 - 1)), std::clamp<int>(cell.y, y0, std::max(y0, y1 - 1)));
    return Table::CRange(x0, y0, x1, y1);
}

// The transaction is opened before the drag starts and held in m_pCellDrag, so that the paste done
// by OnDrop and the clearing below fall into one step. A set m_pCellDrag also tells the drag
// handlers that the cells are the tool's own.
void TableEditTool::DragCellsOut()
{
    DornelView* view = GetDornelView();
    CTableProxy* table = GetTable();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!table || !document)
        return;
    // GetDropRange measures from these two, so they must be set before the drag begins.
    m_dragSource = GetEditRange();
    m_dragAnchor = GridCellAt(ToTable(GetDragStart()));
    m_pCellDrag = std::make_unique<CmdTransaction>(document, LoadResString(kDragAndDrop));
    COleDataSource source;
    Table::CExporter().CacheData(source, *table, m_dragSource);
    const DROPEFFECT effect = DragDropService::DoDragDrop(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, view->viewport());
    m_pendingRange = Table::CRange();
    if (effect == DROPEFFECT_NONE) {
        // No drop: the press was a click on the border after all.
        m_pCellDrag->Abandon();
        m_pCellDrag.reset();
        const CPoint cell = GridCellAt(ToTable(GetDragStart()));
        const CPoint current = GetCurrentPosition();
        SelectCells(current.x, current.y, Table::CRange(cell), true, false, false);
        return;
    }
    if (effect & DROPEFFECT_MOVE) {
        // What the target does not cover of the old block is emptied.
        const Table::CRange target = GetCellSelection();
        Selection* selection = GetSelection();
        // A drop on this table has left the target selected. Moving columns 0 to 2 one column to
        // the right targets 1 to 3, so only column 0 is cleared and the overlap keeps its pasted
        // cells.
        for (int y = m_dragSource.GetY1(); y < m_dragSource.GetY2(); ++y)
            for (int x = m_dragSource.GetX1(); x < m_dragSource.GetX2(); ++x)
                if (!target.Contains(x, y))
                    m_pCellDrag->DoSelectionCmd(
                        Kernel::CPtr<SelectionCmd>(new TableClearCmd(true, Table::CRange(CPoint(x, y)))), selection);
    }
    // From here on a drag over the table counts as foreign again.
    m_pCellDrag.reset();
    InvalidateControls();
}

// The tool's own drag is not passed to the text handling; its effect is worked out in OnDragOver.
int TableEditTool::OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    if (m_pCellDrag)
        return DROPEFFECT_NONE;
    return TextEditTool::OnDragEnter(data, keyState, point, allowedEffects);
}

int TableEditTool::OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    if (!m_pCellDrag)
        return TextEditTool::OnDragOver(data, keyState, point, allowedEffects);
    CPoint anchor;
    m_pendingRange = GetDropRange(ToTable(ToPaper(point)), anchor);
    InvalidateControls();
    return int(MoveOrCopy(keyState));
}

bool TableEditTool::OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth)
{
    Selection* selection = GetSelection();
    if (!data || !selection || !GetTable())
        return TextEditTool::OnDrop(data, effect, point, fourth);
    const CPoint at = ToTable(ToPaper(point));
    if (!m_pCellDrag) {
        // Cells from elsewhere land at the cell under the drop.
        if (!GetTable()->GetBBox().PtInRect(at))
            return TextEditTool::OnDrop(data, effect, point, fourth);
        const CPoint cell = GridCellAt(at);
        SelectCells(cell.x, cell.y, Table::CRange(cell), true, true, true);
        Kernel::CPtr<SelectionCmd> paste(new TablePasteCmd(true, true, false, data));
        // No drag transaction is open for foreign cells, so the command is executed directly.
        paste->Execute(selection, true);
        return true;
    }
    CPoint anchor;
    const Table::CRange target = GetDropRange(at, anchor);
    m_pendingRange = Table::CRange();
    if (target.IsEmpty())
        return false;
    // The paste command is given no range, so the target has to be selected first. DragCellsOut
    // later reads the same selection to decide what to clear.
    SelectCells(anchor.x, anchor.y, target, true, true, true);
    m_pCellDrag->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TablePasteCmd(true, true, false, data)), selection);
    return true;
}
