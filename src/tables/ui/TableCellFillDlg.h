#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QListWidget;
class QPushButton;
class TableSolidFillPage;
namespace VorelGDI {
class CFill;
}

// The cell properties' Fill page. Only solid fills are offered here; a
// block whose fill is of another kind starts with no type chosen and keeps
// its fill.
class TableCellFillDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20465,
        IDC_TYPE = 24968,
        IDC_PLACEHOLDER = 24966,
        IDC_EDIT = 24766,
        IDS_SOLID = 2477,
    };

    explicit TableCellFillDlg(DornelDoc* document);
    ~TableCellFillDlg() override;

    // Before the sheet opens.
    void SetFill(const VorelGDI::CFill* fill);
    // After OK: a new fill, or null when no type is chosen.
    std::unique_ptr<VorelGDI::CFill> GetResult() const;

    QListWidget* GetTypeList() const { return m_pTypes; }
    TableSolidFillPage* GetSolidPage() const { return m_pSolid; }

protected:
    BOOL OnInitDialog() override;

private:
    QListWidget* m_pTypes;
    TableSolidFillPage* m_pSolid;
    QPushButton* m_pEdit;
    bool m_bSolid = false;
};
