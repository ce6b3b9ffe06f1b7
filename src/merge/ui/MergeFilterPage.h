#pragma once

#include <array>
#include <vector>

#include "merge/CADOFilter.h"
#include "platform/ui/CPropertyPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The "Filter Records" page of the filter and sort sheet: up to five
// conditions, each joined to the one before by And or Or.
class MergeFilterPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20266,
    };
    static constexpr int kRows = 5;
    struct DBField
    {
        QString name;
        unsigned type = 0;
    };

    MergeFilterPage();

    void AddField(const QString& name, unsigned type);
    // Fills the next row (the sixth and later are dropped). The field
    // counts the "(none)" item: field 1 is column 0; -1 is none.
    void SetRow(int conjunction, int field, int op, const CString& value, bool ignoreCase);
    // One more than the last row with a field and an operator (and, after
    // the first, a conjunction).
    int GetRowCount() const;
    CADOFilter GetRow(int index) const;

    // The controls by row.
    QComboBox* GetConjunctionCombo(int row) const { return m_rows[size_t(row)].conjunction; }
    QComboBox* GetFieldCombo(int row) const { return m_rows[size_t(row)].field; }
    QComboBox* GetOperatorCombo(int row) const { return m_rows[size_t(row)].op; }
    QLineEdit* GetValueEdit(int row) const { return m_rows[size_t(row)].value; }
    QCheckBox* GetIgnoreCaseBox(int row) const { return m_rows[size_t(row)].ignoreCase; }

    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    struct Row
    {
        // The choices: combo indexes, -1 for none.
        int nConjunction = -1;
        int nField = -1;
        int nOperator = -1;
        CString strValue;
        bool bIgnoreCase = false;
        QComboBox* conjunction = nullptr;
        QComboBox* field = nullptr;
        QComboBox* op = nullptr;
        QLineEdit* value = nullptr;
        QCheckBox* ignoreCase = nullptr;
    };
    void ReadRows();
    // Clears and disables what a row without a field (first row) or a
    // conjunction (later rows) cannot have, row after row.
    void UpdateRows();
    bool IsRowStarted(int row) const;

    std::vector<DBField> m_fields;
    std::array<Row, kRows> m_rows;
    int m_nRowsSet = 0;
    bool m_bUpdating = false;
};
