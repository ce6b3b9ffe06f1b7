/*
 * Shares the work of commands that set column widths or row heights, with m_bColumns choosing the
 * axis. A derived Redo calls Before, then SaveSizes, then makes its changes and calls After. Undo
 * walks the same span and writes the saved sizes back by their offset from its first line.
 */
#include "commands/tables/TableResizeBaseCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/tables/CTableProxy.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableResizeBaseCmd, TableCellStateCmd)

TableResizeBaseCmd::TableResizeBaseCmd(bool columns, const Table::CRange& range)
    : TableCellStateCmd(range), m_bColumns(columns)
{
}

TableResizeBaseCmd::~TableResizeBaseCmd() = default;

// The end is exclusive and both ends are clipped to the table: a range from 2 to 6 in a table of 4
// columns gives 2 and 4, that is columns 2 and 3. Without a table the range comes back unclipped.
void TableResizeBaseCmd::GetSpan(int& first, int& end) const
{
    const Table::CRange range = GetRange();
    first = m_bColumns ? range.GetX1() : range.GetY1();
    end = m_bColumns ? range.GetX2() : range.GetY2();
    if (const CTableProxy* table = GetTable()) {
        const int count = m_bColumns ? table->GetColumnCount() : table->GetRowCount();
        first = std::max(first, 0);
        end = std::min(end, count);
    }
}

// Needs a table: callers check GetTable before using this or SetSize.
int TableResizeBaseCmd::GetSize(int index) const
{
    const CTableProxy* table = GetTable();
    return m_bColumns ? table->GetColWidth(index) : table->GetRowHeight(index);
}

void TableResizeBaseCmd::SetSize(int index, int size)
{
    CTableProxy* table = GetTable();
    if (m_bColumns)
        table->SetColWidth(index, size);
    else
        table->SetRowHeight(index, size);
}

// Must run before the first SetSize. Later calls do nothing, so the first sizes are kept.
void TableResizeBaseCmd::SaveSizes()
{
    if (m_bSaved || !GetTable())
        return;
    m_bSaved = true;
    int first = 0, end = 0;
    GetSpan(first, end);
    for (int i = first; i < end; ++i)
        m_savedSizes.push_back(GetSize(i));
}

void TableResizeBaseCmd::Before()
{
    UpdateViews(SelectionHint::BeforeChange);
}

void TableResizeBaseCmd::After()
{
    RelayoutTable();
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void TableResizeBaseCmd::Undo()
{
    Before();
    if (m_bSaved && GetTable()) {
        int first = 0, end = 0;
        GetSpan(first, end);
        // The second test stops the loop if the span now has more lines than were saved.
        for (int i = first; i < end && size_t(i - first) < m_savedSizes.size(); ++i)
            SetSize(i, m_savedSizes[size_t(i - first)]);
    }
    After();
}
