/*
 * Sorts a table by computing a permutation and handing it to the table. Do gets the user's
 * answers, and Sort turns them into options, reads the key cells of each row or column and asks
 * the comparer for the order. Apply is the one place that reorders, for Sort, Undo and Redo alike.
 * It relies on the direction and the span stored by Sort, so these must be set before it runs.
 */
#include "commands/tables/TableSortCmd.h"

#include <algorithm>
#include <memory>

#include "commands/DialogByName.h"
#include "commands/tables/ITableSortDlg.h"
#include "commands/SelectionHints.h"
#include "commands/tables/TableSortComparer.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CExpression.h"

IMPLEMENT_DYNAMIC(TableSortCmd, TableSelectionCmd)

TableSortCmd::TableSortCmd() = default;
TableSortCmd::~TableSortCmd() = default;

CString TableSortCmd::GetDescription(int) const
{
    return CString(u"Sort");
}

void TableSortCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    CTableProxy* table = GetTable();
    if (!table)
        return;
    std::unique_ptr<ITableSortDlg> sheet(CreateDialogByName<ITableSortDlg>("TableSortSheet"));
    // The sheet offers the lines that will be sorted.
    if (!sheet || !sheet->Run(*table, GetSortRange(), GetActiveCell()))
        return;
    Sort(*sheet);
}

void TableSortCmd::Sort(const ITableSortDlg& choice)
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    TableSortOptions options;
    // Keys 0, 1 and 2 set bits 1, 2 and 4, which are FirstAscending, SecondAscending and
    // ThirdAscending. The bits start clear, so a key not marked ascending sorts descending.
    for (int key = 0; key < 3; ++key)
        if (choice.IsAscending(key))
            options.flags |= (1 << key);
    if (choice.IsCaseSensitive())
        options.flags &= ~TableSortOptions::IgnoreCase;
    if (choice.IsNumbersAsText())
        options.flags &= ~TableSortOptions::NumbersAsNumbers;
    options.customOrder = TableSortOptions::SplitOrder(choice.GetOrder());

    const Table::CRange range = GetSortRange();
    m_bRows = choice.IsByColumns();
    const int count = m_bRows ? table->GetRowCount() : table->GetColumnCount();
    const int across = m_bRows ? table->GetColumnCount() : table->GetRowCount();
    // The first key is used as it comes, the other two are lowered by one: an answer of 3 means
    // index 2, and 0 becomes -1, which the range test below rejects, leaving that key not present.
    int keys[3] = {choice.GetKey(0), choice.GetKey(1) - 1, choice.GetKey(2) - 1};
    // Lines outside the sort range get an item too, because the order must cover the whole table.
    std::vector<TableSortComparer::Item> items(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        items[size_t(i)].index = i;
        for (int key = 0; key < 3; ++key)
            if (keys[key] >= 0 && keys[key] < across)
                items[size_t(i)].keys[key] = TableSortComparer::Key::Of(m_bRows ? table->GetCell(keys[key], i)
                                                                               : table->GetCell(i, keys[key]));
    }
    int from = m_bRows ? range.GetY1() : range.GetX1();
    const int to = m_bRows ? range.GetY2() : range.GetX2();
    if (choice.HasHeader())
        ++from;
    m_order = TableSortComparer(options).Order(items, from, to);
    m_nFirst = m_bRows ? range.GetX1() : range.GetY1();
    m_nEnd = m_bRows ? range.GetX2() : range.GetY2();
    UpdateViews(SelectionHint::BeforeChange);
    Apply(m_order);
    UpdateViews(SelectionHint::AfterChange);
}

Table::CRange TableSortCmd::GetSortRange() const
{
    CTableProxy* table = GetTable();
    if (!table)
        return Table::CRange();
    Table::CRange range = GetCellRange();
    // A product of 1 means a single cell; an empty selection widens to the whole table in the same
    // way.
    if (range.GetWidth() * range.GetHeight() == 1 || range.IsEmpty())
        range = table->GetCellRange();
    range.Clip(table->GetCellRange());
    return range;
}

void TableSortCmd::Apply(const std::vector<int>& order)
{
    CTableProxy* table = GetTable();
    if (!table || order.empty())
        return;
    if (m_bRows)
        table->SetOrder(order, m_nFirst, m_nEnd);
    else
        table->SetColumnOrder(order, m_nFirst, m_nEnd);
    if (TableObject* object = GetTableObject())
        object->Recompose();
    ConvertFormattedNumbers();
}

void TableSortCmd::ConvertFormattedNumbers()
{
    // Not tested for null: Apply, which calls this, has already returned if there is no table.
    CTableProxy* table = GetTable();
    for (int y = 0; y < table->GetRowCount(); ++y)
        for (int x = 0; x < table->GetColumnCount(); ++x) {
            Table::CCell* cell = table->GetCell(x, y);
            if (!cell || cell->ContainsExpression() || !cell->IsNumeric() || !cell->GetFormat())
                continue;
            const CString text = cell->GetText();
            // A formatted cell reading 12 becomes =12. Text that would not parse as an expression
            // stays as it is.
            const CString formula = CString(u"=") + text;
            if (!text.IsEmpty() && Table::CExpression::IsExpression(formula))
                cell->SetText(formula);
        }
    table->RefreshChangedCells();
}

void TableSortCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // Each entry of the order names the old index for a new place, and the inverse swaps the two
    // roles: {2, 0, 1} gives {1, 2, 0}. Slots that no valid entry fills keep the size, which is no
    // index.
    std::vector<int> inverse(m_order.size(), int(m_order.size()));
    for (size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] >= 0 && size_t(m_order[i]) < m_order.size())
            inverse[size_t(m_order[i])] = int(i);
    Apply(inverse);
    UpdateViews(SelectionHint::AfterChange);
}

void TableSortCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    Apply(m_order);
    UpdateViews(SelectionHint::AfterChange);
}
