#include "tables/ui/TableSortSheet.h"

#include <algorithm>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIPropSheet.h"
#include "tables/ui/SortOptionsDlg.h"
#include "tables/ui/SortTableDlg.h"

IMPLEMENT_DYNCREATE(TableSortSheet, CObject)

TableSortSheet::TableSortSheet() = default;
TableSortSheet::~TableSortSheet() = default;

bool TableSortSheet::Run(const Table::CTable& table, const Table::CRange& range, const CPoint& current)
{
    SortTableDlg order(table, range, current);
    SortOptionsDlg options;
    VUIPropSheet sheet(IDS_CAPTION);
    sheet.setObjectName(QStringLiteral("TableSortSheet"));
    sheet.SetHelpId(IDH_SORT);
    sheet.AddPage(&order);
    sheet.AddPage(&options);
    if (sheet.DoModal() != IDOK)
        return false;
    // The pages answer with list places; the sort wants table lines. A
    // list that starts past the table's first line would otherwise sort
    // by the wrong one.
    m_bByColumns = order.IsByColumns();
    m_keys[0] = order.GetLine(std::max(order.GetKeyIndex(0), 0));
    for (int key = 1; key < 3; ++key) {
        const int index = order.GetKeyIndex(key);
        m_keys[key] = index > 0 ? order.GetLine(index - 1) + 1 : 0;
    }
    // No second key leaves no third.
    if (m_keys[1] == 0)
        m_keys[2] = 0;
    for (int key = 0; key < 3; ++key)
        m_ascending[key] = order.IsAscending(key);
    m_bHeader = order.HasHeader();
    m_bCaseSensitive = options.IsCaseSensitive();
    m_bNumbersAsText = options.IsNumbersAsText();
    m_strOrder = options.GetOrder();
    return true;
}
