#pragma once

#include <array>

#include "platform/mfc/CPoint.h"
#include "platform/table/CRange.h"
#include "platform/ui/CPropertyPage.h"

class QButtonGroup;
class QComboBox;
class QRadioButton;

namespace Table {
class CTable;
}

// The sort sheet's "Order" page: sort by columns or rows, up to three keys
// with their directions, and whether the first line is a header. The key
// lists name the lines of the range being sorted.
class SortTableDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20448,
        IDC_SORT_BY = 26729,
        IDC_FIRST_KEY = 26725,
        IDC_SECOND_KEY = 26726,
        IDC_THIRD_KEY = 26727,
        IDC_FIRST_ASCENDING = 26722,
        IDC_FIRST_DESCENDING = 26246,
        IDC_SECOND_ASCENDING = 26723,
        IDC_SECOND_DESCENDING = 26247,
        IDC_THIRD_ASCENDING = 26724,
        IDC_THIRD_DESCENDING = 26248,
        IDC_HEADER = 25109,
        IDC_NO_HEADER = 25824,
        IDS_NONE = 5644,
        IDS_SORT_BY_LABEL = 26730,
        IDS_FIRST_KEY_LABEL = 26731,
        IDS_THEN_BY_LABEL = 26732,
        IDS_LIST_HAS_LABEL = 26733,
        IDS_COLUMNS = 26734,
        IDS_ROWS = 26735,
        IDS_COLUMN = 26736,
        IDS_ROW = 26737,
        IDS_ASCENDING = 26738,
        IDS_DESCENDING = 26739,
    };

    // The range's lines are offered; the first key starts at the current
    // cell's column.
    SortTableDlg(const Table::CTable& table, const Table::CRange& range, const CPoint& current);

    // After OK. Keys are list indices: the first from 0, the others 0 for
    // none and k for the list's line k - 1.
    bool IsByColumns() const { return m_nSortBy == 0; }
    int GetKeyIndex(int key) const { return m_keys[size_t(key)]; }
    bool IsAscending(int key) const { return m_directions[size_t(key)] == 0; }
    bool HasHeader() const { return m_nHeader == 0; }
    // The table line a list index of the first key names.
    int GetLine(int listIndex) const;

    QComboBox* GetKeyCombo(int key) const { return m_combos[size_t(key)]; }
    QComboBox* GetSortByCombo() const { return m_pSortBy; }
    QRadioButton* GetDirectionButton(int key, bool ascending) const;
    QRadioButton* GetHeaderButton(bool header) const { return header ? m_pHeader : m_pNoHeader; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void TransferData();
    void FillLists();
    void OnSortByChanged();
    void OnHeaderChanged();
    void OnSecondKeyChanged();
    void OnThirdKeyChanged();
    void EnableThirdKey(bool enable);
    CString KeyText(int line) const;

    const Table::CTable& m_table;
    Table::CRange m_range;
    CPoint m_current;
    QComboBox* m_pSortBy = nullptr;
    std::array<QComboBox*, 3> m_combos{};
    std::array<QRadioButton*, 6> m_directionButtons{};
    std::array<QButtonGroup*, 3> m_directionGroups{};
    QRadioButton* m_pHeader = nullptr;
    QRadioButton* m_pNoHeader = nullptr;
    int m_nSortBy = 0;
    std::array<int, 3> m_keys{0, -1, -1};
    std::array<int, 3> m_directions{0, 0, 0};
    int m_nHeader = 1;
    bool m_bFilling = false;
};
