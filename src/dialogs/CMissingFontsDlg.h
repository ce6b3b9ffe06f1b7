#pragma once

#include <deque>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;
class QTimer;
class QTreeWidget;

// Tells which fonts of a document are not installed and lets the user
// choose: substitute automatically (0), edit the substitutions (1), or
// install the missing fonts through the external font manager (2). The
// dialog ends with the choice; there is no Cancel.
class CMissingFontsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20276;

    struct Typeface
    {
        CString name;
        bool installed = false;
    };

    // The list stays the caller's.
    explicit CMissingFontsDlg(const std::vector<Typeface>& typefaces, QWidget* parent = nullptr);
    ~CMissingFontsDlg() override;

    int GetChoice() const { return m_nChoice; }
    // Choice 2, after OK: installs every missing font; true when one was
    // installed (the caller then lays all text out again).
    bool InstallMissingFonts();

    // One look-up of the font manager, as the timer runs it; false when
    // none was left.
    bool LookUpNext();

    QTreeWidget* GetList() const { return m_pList; }
    QRadioButton* GetChoiceButton(int choice) const { return m_pChoices[choice]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<Typeface>& m_typefaces;
    std::deque<CString> m_queue;
    int m_nChoice = 0;
    bool m_bLocated = false;
    QTreeWidget* m_pList;
    QRadioButton* m_pChoices[3];
    QTimer* m_pTimer;
};
