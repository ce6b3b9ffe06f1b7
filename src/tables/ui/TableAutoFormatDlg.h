#pragma once

#include <memory>

#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TablePreviewHelper;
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
        IDC_FORMAT_LIST = 26141,
        IDC_FORMAT_LABEL = 26142,
        IDC_DESCRIPTION = 24637,
        IDC_PRESERVE = 26134,
        IDC_EDIT = 24766,
        IDC_PREVIEW = 26170,
    };

    TableAutoFormatDlg(DornelDoc* document, bool calendar, QWidget* parent = nullptr);

    // Before DoModal: the format shown chosen; null takes the family's
    // default. After OK: the chosen one, from the document's list.
    const Table::TableFormat* m_pFormat = nullptr;
    // After OK: "Preserve local formatting" was clear.
    bool m_bApplyAll = true;

    ~TableAutoFormatDlg() override;

    QListWidget* GetFormatList() const { return m_pList; }
    TablePreviewHelper* GetPreview() const { return m_pPreview.get(); }
    QCheckBox* GetPreserveBox() const { return m_pPreserve; }
    QPushButton* GetEditButton() const { return m_pEdit; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectFormat();

    DornelDoc* m_pDocument;
    bool m_bCalendar;
    QListWidget* m_pList;
    QLabel* m_pDescription;
    QCheckBox* m_pPreserve;
    QPushButton* m_pEdit;
    std::unique_ptr<TablePreviewHelper> m_pPreview;
};
