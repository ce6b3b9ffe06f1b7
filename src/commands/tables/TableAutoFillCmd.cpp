/*
 * Do stores the cells a fill can affect, fills from the source block over the selected range, and
 * then lays the table out again. Undo exchanges the stored cells with the table's, so the same
 * call also serves as Redo. Each pass is enclosed by the before and after hints to the views.
 */
#include "commands/tables/TableAutoFillCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CAutoFill.h"

IMPLEMENT_DYNAMIC(TableAutoFillCmd, TableSelectionCmd)

TableAutoFillCmd::TableAutoFillCmd(const Table::CRange& source, bool series) : m_source(source), m_bSeries(series)
{
}

TableAutoFillCmd::~TableAutoFillCmd() = default;

CString TableAutoFillCmd::GetDescription(int) const
{
    return LoadResString(1531);
}

void TableAutoFillCmd::Do(Selection* selection)
{
    // Without a selection the command goes on with the one it already holds.
    if (selection)
        SetSelection(*selection);
    TableObject* object = GetTableObject();
    CTableProxy* table = GetTable();
    if (!object || !table || !object->GetDocument())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    const Table::CRange target = GetCellRange();
    Table::CAutoFill fill(*table);
    m_pSnapshot = std::make_unique<Table::CUndoCells>();
    // The snapshot must be taken before FillTo, and it covers the affected range, worked out from
    // both source and target, not the target alone.
    m_pSnapshot->StoreCells(*table, fill.GetAffectedRange(m_source, target));
    fill.FillTo(m_source, target, m_bSeries);
    table->RefreshChangedCells();
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    if (!m_source.IsEmpty())
        SendRangeHint(m_source);
}

void TableAutoFillCmd::Undo()
{
    TableObject* object = GetTableObject();
    if (!object || !object->GetDocument() || !m_pSnapshot)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // After the swap the snapshot holds the state just left, ready for the next call in the other
    // direction.
    SwapSnapshot(*m_pSnapshot);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    if (!m_source.IsEmpty())
        SendRangeHint(m_source);
}

void TableAutoFillCmd::Redo()
{
    Undo();
}
