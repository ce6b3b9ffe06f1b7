#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class AppFillTableBitmap;
class DornelDoc;
class QListWidget;
class QPushButton;
class TableBitmapFillPage;
class TableSolidFillPage;
namespace VorelGDI {
class CFill;
}

// The cell properties' Fill page: solid fills and, given a picture
// gallery, bitmap fills from it. A block whose fill is of another kind
// starts with no type chosen and keeps its fill.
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
        IDS_BITMAP = 2474,
    };
    // The type list's rows.
    enum Type
    {
        TypeSolid = 0,
        TypeBitmap = 1,
    };

    // Without pictures the page offers solid fills only.
    explicit TableCellFillDlg(DornelDoc* document, AppFillTableBitmap* pictures = nullptr);
    ~TableCellFillDlg() override;

    // Before the sheet opens.
    void SetFill(const VorelGDI::CFill* fill);
    // After OK: a new fill, or null when no type is chosen. A picked picture
    // gives a copy of its gallery entry, which the caller turns into the
    // document's fill.
    std::unique_ptr<VorelGDI::CFill> GetResult() const;

    QListWidget* GetTypeList() const { return m_pTypes; }
    TableSolidFillPage* GetSolidPage() const { return m_pSolid; }
    // Null for a page of solid fills only.
    TableBitmapFillPage* GetBitmapPage() const { return m_pBitmap; }

protected:
    BOOL OnInitDialog() override;

private:
    void ShowType(int row);
    // "&Edit" on a solid fill: the colour selector, at the page's tint.
    void EditColour(DornelDoc* document);

    QListWidget* m_pTypes;
    TableSolidFillPage* m_pSolid;
    TableBitmapFillPage* m_pBitmap = nullptr;
    QPushButton* m_pEdit;
};
