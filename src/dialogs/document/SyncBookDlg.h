#pragma once

#include "platform/mfc/Types.h"
#include "platform/ui/services/VCResourceDialog.h"

class Book;
class QCheckBox;
class QRadioButton;

// What a book's synchronisation takes from its style source into the
// other chapters (text styles, object styles, colour scheme, palette), and
// whether it goes to all chapters or the selected ones.
class SyncBookDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20462,
        IDC_ALL = 24078,
        IDC_SELECTED = 26626,
        IDC_TEXT_STYLES = 27048,
        IDC_OBJECT_STYLES = 25871,
        IDC_SCHEME = 24506,
        IDC_PALETTE = 24505,
    };
    enum Scope { kAllChapters = 0, kSelectedChapters = 1 };

    SyncBookDlg(const Book& book, QWidget* parent, bool selectionAvailable);

    // After OK.
    int GetScope() const { return m_nScope; }
    // Bits 0 to 3: text styles, object styles, colour scheme, palette.
    UINT GetFlags() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bSelectionAvailable;
    int m_nScope;
    bool m_bParts[4];
    QRadioButton* m_pAll;
    QRadioButton* m_pSelected;
    QCheckBox* m_pParts[4];
};
