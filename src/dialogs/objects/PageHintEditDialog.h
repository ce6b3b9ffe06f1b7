#pragma once

#include <QSize>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class Spread;

namespace VorelUiGdi {
class CGridCtrl;
}

// "PageHint": the type of a page hint, picked from a grid of the nine
// types, and its title. OK makes one undoable "Edit Page Hint" when either
// changed.
class PageHintEditDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20319,
        IDC_TITLE = 24767,
        IDC_MODIFIED = 24768,
        IDC_TYPES = 25174,
        kTypeCount = 9,
        kCellSide = 64,
    };

    explicit PageHintEditDialog(QWidget* parent = nullptr);
    ~PageHintEditDialog() override;

    void SetHint(Spread* spread, const class CPageHint* hint);

    // Rows and columns of cells about kCellSide pixels that fill an area,
    // each at least 1, the columns never more than the types.
    static QSize GridShape(const QSize& area);

    VorelUiGdi::CGridCtrl* GetTypeGrid() const { return m_pTypes; }
    QLineEdit* GetTitleEdit() const { return m_pTitle; }
    QLineEdit* GetModifiedEdit() const { return m_pModified; }
    // The type of the chosen cell, -1 with none.
    int GetChosenType() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strTitle;
    CString m_strModified;
    QLineEdit* m_pTitle;
    QLineEdit* m_pModified;
    VorelUiGdi::CGridCtrl* m_pTypes;
    Spread* m_pSpread = nullptr;
    int m_nIndex = -1;
};
