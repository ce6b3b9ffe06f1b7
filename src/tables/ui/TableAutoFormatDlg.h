#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TableFormatPicker;
namespace Table {
class TableFormat;
}

// "AutoFormat": a table (or calendar) format for the whole table, and
// whether the cells keep their own formatting.
class TableAutoFormatDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20463,
        IDC_PRESERVE = 26134,
        IDC_EDIT = 24766,
    };

    TableAutoFormatDlg(DornelDoc* document, bool calendar, QWidget* parent = nullptr);

    // Before DoModal: the format shown chosen; null takes the family's
    // default. After OK: the chosen one, from the document's list.
    const Table::TableFormat* m_pFormat = nullptr;
    // After OK: "Preserve local formatting" was clear.
    bool m_bApplyAll = true;

    ~TableAutoFormatDlg() override;

    QListWidget* GetFormatList() const;
    QCheckBox* GetPreserveBox() const { return m_pPreserve; }
    QPushButton* GetEditButton() const { return m_pEdit; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QCheckBox* m_pPreserve;
    QPushButton* m_pEdit;
    std::unique_ptr<TableFormatPicker> m_pPicker;
};
