#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class QListWidget;
class QPushButton;
class TableSolidTransparencyPage;
namespace VorelGDI {
class CFill;
}

// The cell properties' Transparency page: flat (Solid) or None. A block
// whose transparency is of another kind starts with no type chosen and
// keeps it.
class TableCellTransDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20468,
        IDC_TYPE = 27132,
        IDC_PLACEHOLDER = 27111,
        IDC_EDIT = 24766,
        IDS_SOLID = 2477,
        IDS_NONE = 2476,
    };
    enum Row : int
    {
        SolidRow = 0,
        NoneRow = 1,
    };

    TableCellTransDlg();
    ~TableCellTransDlg() override;

    void SetTransparency(const VorelGDI::CFill* transparency);
    // After OK: a flat or a none transparency, or null with no type chosen.
    std::unique_ptr<VorelGDI::CFill> GetResult() const;

    QListWidget* GetTypeList() const { return m_pTypes; }
    TableSolidTransparencyPage* GetSolidPage() const { return m_pSolid; }

private:
    QListWidget* m_pTypes;
    TableSolidTransparencyPage* m_pSolid;
    QPushButton* m_pEdit;
};
