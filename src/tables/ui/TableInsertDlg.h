#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;
class QSpinBox;

// "Insert Rows" or "Insert Columns": how many, 1 to 255, and whether
// before or after the selected cells.
class TableInsertDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20473,
        IDC_NUMBER = 25838,
        IDC_NUMBER_LABEL = 25839,
        IDC_BEFORE = 24141,
        IDC_AFTER = 24046,
        // The radio buttons' texts (their control numbers name other texts).
        IDS_BEFORE = 24047,
        IDS_AFTER = 24048,
    };
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 255;

    explicit TableInsertDlg(bool columns, QWidget* parent = nullptr);

    int m_nCount = 1;
    // 0 before the selected cells, 1 after.
    int m_nPosition = 0;

    QSpinBox* GetNumber() const { return m_pNumber; }
    // The title of the kind: the template caption's part before the line
    // break for rows, after it for columns.
    static QString TitleFor(bool columns);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QSpinBox* m_pNumber;
    QRadioButton* m_pBefore;
    QRadioButton* m_pAfter;
};
