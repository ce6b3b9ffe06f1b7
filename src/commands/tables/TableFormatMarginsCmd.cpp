/*
 * Replaces chosen margins in a block of cells and remembers the old ones. Do settles the range
 * once, then Redo saves each cell's margins in row order and writes the merged ones. Undo walks
 * the same range in the same order, so the saved list needs no cell positions.
 */
#include "commands/tables/TableFormatMarginsCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/CLayout.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableFormatMarginsCmd, TableSelectionCmd)

TableFormatMarginsCmd::TableFormatMarginsCmd(const Table::CRange& range, const CRect& margins, BYTE sides)
    : m_range(range), m_margins(margins), m_nSides(sides)
{
}

CString TableFormatMarginsCmd::GetDescription(int) const
{
    return LoadResString(1722);
}

// With sides Left | Right (0x06), current margins 1, 2, 3, 4 (left, top, right, bottom) and new
// ones all 9, the result is 9, 2, 9, 4.
CRect TableFormatMarginsCmd::Merge(const CRect& current, const CRect& margins, BYTE sides)
{
    CRect merged = current;
    if (sides & Left)
        merged.left = margins.left;
    if (sides & Top)
        merged.top = margins.top;
    if (sides & Right)
        merged.right = margins.right;
    if (sides & Bottom)
        merged.bottom = margins.bottom;
    return merged;
}

void TableFormatMarginsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // Redo does not settle an empty range itself, so this has to happen before it runs.
    if (m_range.IsEmpty()) {
        m_range = GetCellRange();
        if (m_range.IsEmpty())
            if (CTableProxy* table = GetTable())
                m_range = table->GetCellRange();
    }
    Redo();
}

void TableFormatMarginsCmd::SetMargin(Table::CCell& cell, const CRect& margin)
{
    // An unchanged margin leaves the cell's layout composed; a changed one makes the text flow
    // anew at the next layout.
    if (cell.GetMargin() == margin)
        return;
    cell.SetMargin(margin);
    if (Story::CLayout* layout = cell.GetLayout())
        layout->Uncompose(true);
}

void TableFormatMarginsCmd::Redo()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Without this, a second Redo would append to the old list and Undo would read outdated
    // margins from its front.
    m_saved.clear();
    for (int y = m_range.GetY1(); y < m_range.GetY2(); ++y)
        for (int x = m_range.GetX1(); x < m_range.GetX2(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y)) {
                m_saved.push_back(cell->GetMargin());
                SetMargin(*cell, Merge(cell->GetMargin(), m_margins, m_nSides));
            }
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
}

void TableFormatMarginsCmd::Undo()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    size_t next = 0;
    // The index moves on only where a cell exists, matching how Redo filled the list; a step at an
    // empty place would shift all later margins.
    for (int y = m_range.GetY1(); y < m_range.GetY2(); ++y)
        for (int x = m_range.GetX1(); x < m_range.GetX2(); ++x)
            if (Table::CCell* cell = table->GetCell(x, y); cell && next < m_saved.size())
                SetMargin(*cell, m_saved[next++]);
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
}
