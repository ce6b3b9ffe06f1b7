#pragma once

#include "commands/tables/ITableSortDlg.h"
#include "platform/mfc/CObject.h"

// The "Sort" sheet as the sort command asks for it by name: the Order and
// Options pages, their answers given as table lines.
class TableSortSheet : public CObject, public ITableSortDlg
{
    DECLARE_DYNCREATE(TableSortSheet)

public:
    enum : UINT
    {
        IDS_CAPTION = 5493,
        IDH_SORT = 338,
    };

    TableSortSheet();
    ~TableSortSheet() override;

    bool Run(const Table::CTable& table, const Table::CRange& range, const CPoint& current) override;
    bool IsByColumns() const override { return m_bByColumns; }
    int GetKey(int key) const override { return m_keys[key]; }
    bool IsAscending(int key) const override { return m_ascending[key]; }
    bool HasHeader() const override { return m_bHeader; }
    bool IsCaseSensitive() const override { return m_bCaseSensitive; }
    bool IsNumbersAsText() const override { return m_bNumbersAsText; }
    CString GetOrder() const override { return m_strOrder; }

private:
    bool m_bByColumns = true;
    int m_keys[3] = {0, 0, 0};
    bool m_ascending[3] = {true, true, true};
    bool m_bHeader = false;
    bool m_bCaseSensitive = false;
    bool m_bNumbersAsText = false;
    CString m_strOrder;
};
