#pragma once

#include <array>
#include <vector>

#include "platform/ui/CPropertyPage.h"

class QComboBox;
class QRadioButton;

// The "Sort Records" page of the filter and sort sheet: up to three keys,
// each ascending or descending.
class MergeSortPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20272,
    };
    static constexpr int kRows = 3;
    struct DBField
    {
        QString name;
        unsigned type = 0;
    };

    MergeSortPage();

    void AddField(const QString& name, unsigned type);
    // Fills the next row; the fourth and later calls are dropped. The field
    // counts "(none)": field 1 is column 0; -1 is none.
    void SetRow(int field, bool ascending);
    // The rows up to the last with a field.
    int GetRowCount() const;
    // The column (from 0) and the direction of the row.
    void GetRow(int index, int& field, bool& ascending) const;

    QComboBox* GetFieldCombo(int row) const { return m_rows[size_t(row)].field; }
    QRadioButton* GetAscendingRadio(int row) const { return m_rows[size_t(row)].ascending; }
    QRadioButton* GetDescendingRadio(int row) const { return m_rows[size_t(row)].descending; }

    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    struct Row
    {
        int nField = -1;
        // 0 ascending, 1 descending.
        int nRadio = 0;
        QComboBox* field = nullptr;
        QRadioButton* ascending = nullptr;
        QRadioButton* descending = nullptr;
    };

    void ReadRows();
    void UpdateRows();

    std::vector<DBField> m_fields;
    std::array<Row, kRows> m_rows;
    int m_nRowsSet = 0;
    bool m_bUpdating = false;
};
