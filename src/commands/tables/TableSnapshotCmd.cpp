/*
 * The stored cells trade places with the table's: after Do they hold the old contents, after Undo
 * the changed ones, so Redo can simply call Undo again.
 */
#include "commands/tables/TableSnapshotCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableSnapshotCmd, TableSelectionCmd)

void TableSnapshotCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    CTableProxy* table = GetTable();
    if (!table)
        return;
    m_snapshot.Clear();
    UpdateViews(SelectionHint::BeforeChange);
    // A range given at construction wins over the selection; one filled in here is kept for a
    // later Do.
    if (m_range.IsEmpty())
        m_range = GetCellRange();
    m_snapshot.StoreCells(*table, m_range);
    Change(*table, m_range);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableSnapshotCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    SwapSnapshot(m_snapshot);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableSnapshotCmd::Redo()
{
    Undo();
}
