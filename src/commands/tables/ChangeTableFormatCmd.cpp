/*
 * Gives the selected table a new table format and can swap it back. Do clones the old format and
 * stores the cells before changing either; Undo and Redo then share Exchange, which trades the
 * stored cells for the live ones.
 */
#include "commands/tables/ChangeTableFormatCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/TableFormat.h"

IMPLEMENT_DYNAMIC(ChangeTableFormatCmd, TableSelectionCmd)

ChangeTableFormatCmd::ChangeTableFormatCmd(const Table::TableFormat* format, bool apply)
    : m_newFormat(format ? format->Clone() : nullptr), m_bApply(apply)
{
}

ChangeTableFormatCmd::~ChangeTableFormatCmd() = default;

void ChangeTableFormatCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    CTableProxy* table = GetTable();
    if (!table)
        return;
    m_snapshot.Clear();
    UpdateViews(SelectionHint::BeforeChange);
    // An empty range means the whole table; it is kept, so a repeated Do covers the same cells.
    if (m_range.IsEmpty())
        m_range = table->GetCellRange();
    const Table::TableFormat* old = table->GetTableFormat();
    m_oldFormat.reset(old ? old->Clone() : nullptr);
    m_snapshot.StoreCells(*table, m_range);
    if (m_bApply)
        table->SetTableFormat(m_newFormat.get(), true);
    else
        table->ReformatKeepingLocal(m_newFormat.get());
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void ChangeTableFormatCmd::Exchange(const Table::TableFormat* format)
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    Table::CUndoCells replaced;
    m_snapshot.RestoreCells(*table, &replaced);
    // The cells are already restored, so the format is set without applying its styles over them.
    // The swap then keeps the replaced cells for the next call in the other direction.
    table->SetTableFormat(format, false);
    m_snapshot.swap(replaced);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void ChangeTableFormatCmd::Undo()
{
    Exchange(m_oldFormat.get());
}

void ChangeTableFormatCmd::Redo()
{
    Exchange(m_newFormat.get());
}
