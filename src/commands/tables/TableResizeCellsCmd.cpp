/*
 * Moves one divider line to a new position and back. Do stores the selection and runs Redo, which
 * notes the present positions just before it changes them; Undo sets those positions again, so it
 * needs a Redo before it. A line number outside the table leaves the positions untouched, though
 * the layout and the hints still run.
 */
#include "commands/tables/TableResizeCellsCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableResizeCellsCmd, TableSelectionCmd)

TableResizeCellsCmd::TableResizeCellsCmd(bool columns, int line, int position, bool keepNext)
    : m_bColumns(columns), m_bKeepNext(keepNext), m_nLine(line), m_nPosition(position)
{
}

CString TableResizeCellsCmd::GetDescription(int) const
{
    return LoadResString(m_bColumns ? 1556 : 1708);
}

void TableResizeCellsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

// Needs a table: Redo and Undo call it only after checking for one.
void TableResizeCellsCmd::SetLine(int line, int position)
{
    CTableProxy* table = GetTable();
    if (m_bColumns)
        table->SetPosX(line, position);
    else
        table->SetPosY(line, position);
}

void TableResizeCellsCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    if (CTableProxy* table = GetTable()) {
        const Table::CColPos& lines = m_bColumns ? table->GetColPosX() : table->GetColPosY();
        const int count = lines.GetCount();
        if (m_nLine >= 0 && m_nLine < count) {
            // Read before SetLine, because lines refers to the table's own positions and not to a
            // copy.
            m_nOldPosition = lines.Get(m_nLine);
            // The last line has no line after it to hold in place, so keepNext has no effect
            // there.
            const bool next = m_bKeepNext && m_nLine + 1 < count;
            if (next)
                m_nOldNextPosition = lines.Get(m_nLine + 1);
            SetLine(m_nLine, m_nPosition);
            // Setting the next line again undoes any shift from the first move. With lines at 100
            // and 200, moving the first to 130 leaves the second at 200, and the space between
            // them shrinks from 100 to 70.
            if (next)
                SetLine(m_nLine + 1, m_nOldNextPosition);
        }
    }
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableResizeCellsCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    if (CTableProxy* table = GetTable()) {
        const int count = (m_bColumns ? table->GetColPosX() : table->GetColPosY()).GetCount();
        if (m_nLine >= 0 && m_nLine < count) {
            // Same order as in Redo: the moved line first, then the one after it, so the latter
            // ends where it was.
            SetLine(m_nLine, m_nOldPosition);
            if (m_bKeepNext && m_nLine + 1 < count)
                SetLine(m_nLine + 1, m_nOldNextPosition);
        }
    }
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
