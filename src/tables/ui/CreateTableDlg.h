#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLabel;
class QListWidget;
class QPushButton;
class TableFormatPicker;
class QSpinBox;
namespace Table {
class TableFormat;
}

// "Create Table": the number of rows and columns and the table format of
// a new table, the format's description shown as it is chosen.
class CreateTableDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20469,
        IDC_ROWS = 26520,
        IDC_ROWS_LABEL = 26521,
        IDC_COLUMNS = 24487,
        IDC_COLUMNS_LABEL = 24488,
        IDC_EDIT = 24766,
    };
    static constexpr int kMaxCount = 256;

    CreateTableDlg(DornelDoc* document, QWidget* parent = nullptr);

    int m_nRows = 1;
    int m_nColumns = 1;
    // From the document's list; null when it has none.
    const Table::TableFormat* m_pFormat = nullptr;

    ~CreateTableDlg() override;

    QListWidget* GetFormatList() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QSpinBox* m_pRows;
    QSpinBox* m_pColumns;
    QPushButton* m_pEdit;
    std::unique_ptr<TableFormatPicker> m_pPicker;
};
