#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CPropertyPage;
class QBoxLayout;
class QPushButton;
class QStackedWidget;
class QTabBar;

// Sheet flags (m_psh.dwFlags), with their Windows values.
enum : DWORD
{
    PSH_DEFAULT = 0x0,
    // A wizard whose Finish button stands beside Next all the time.
    PSH_WIZARDHASFINISH = 0x10,
    PSH_WIZARD = 0x20,
    // No Apply button.
    PSH_NOAPPLYNOW = 0x80,
    PSH_HASHELP = 0x200,
    PSH_WIZARD97 = 0x01000000,
};

// Which wizard buttons SetWizardButtons enables. Finish (enabled or not)
// takes Next's place unless the wizard always has Finish.
enum : DWORD
{
    PSWIZB_BACK = 0x1,
    PSWIZB_NEXT = 0x2,
    PSWIZB_FINISH = 0x4,
    PSWIZB_DISABLEDFINISH = 0x8,
};

// The buttons PressButton presses.
enum : int
{
    PSBTN_BACK = 0,
    PSBTN_NEXT = 1,
    PSBTN_FINISH = 2,
    PSBTN_OK = 3,
    PSBTN_APPLYNOW = 4,
    PSBTN_CANCEL = 5,
    PSBTN_HELP = 6,
};

// Command ids of the sheet's buttons; a finished wizard's DoModal answers
// ID_WIZFINISH.
enum : int
{
    IDHELP = 9,
    ID_APPLY_NOW = 0x3021,
    ID_WIZBACK = 0x3023,
    ID_WIZNEXT = 0x3024,
    ID_WIZFINISH = 0x3025,
};

struct PROPSHEETHEADER
{
    DWORD dwFlags = PSH_HASHELP;
    // The page the sheet opens on.
    int nStartPage = 0;
};

// A dialog of tabbed pages, or in wizard mode a sequence of them with Back,
// Next and Finish. Only the active page is shown; each page is created
// when it is first shown. OK asks the active page to let go (OnKillActive),
// then gives every created page OnApply; Cancel asks the active page
// (OnQueryCancel), then gives every created page OnReset.
class CPropertySheet : public VCResourceDialog
{
    Q_OBJECT

public:
    explicit CPropertySheet(UINT captionId = 0, QWidget* parent = nullptr, int selectPage = 0);
    CPropertySheet(const CString& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CPropertySheet() override;

    void SetTitle(const CString& caption);
    CString GetTitle() const;

    // Pages stay owned by the caller; a page deleted while added leaves.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;

    CPropertyPage* GetActivePage() const;
    // -1 before the sheet opens on a page.
    int GetActiveIndex() const { return m_nActive; }
    // Before the sheet opens: the start page. Open: the page change, which
    // the pages may refuse; false then.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);

    void SetWizardMode();
    bool IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    void SetWizardButtons(DWORD flags);
    // What was done can no longer be taken back here: Cancel reads Close.
    void CancelToClose();
    bool IsCancelClose() const { return m_bCancelToClose; }
    DWORD GetWizardButtons() const { return m_dwWizardButtons; }

    // As if the user clicked the button.
    void PressButton(int button);

    // The button with a command id (IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP,
    // ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH), or null. Each is created
    // when the sheet opens.
    QPushButton* GetButton(int commandId) const;

    // IModalWindow: IDOK presses OK (Finish in a wizard), IDCANCEL Cancel,
    // ID_WIZFINISH Finish.
    void PressScripted(int result) override;

    PROPSHEETHEADER m_psh;

    // Called by pages.
    void UpdateApplyButton();
    void ForgetPage(CPropertyPage* page);

protected:
    BOOL OnInitDialog() override;
    // The OK and Cancel buttons (and Return and Escape).
    void OnOK() override;
    void OnCancel() override;
    // The Help button: the active page answers.
    virtual void OnHelp();

    // Where a derived sheet puts its own controls above the pages.
    QBoxLayout* GetSheetLayout() const { return m_pLayout; }
    // Whether the button was asked to stay hidden (VUIPropSheet).
    virtual bool IsButtonHidden(int /*commandId*/) const { return false; }
    // The sheet is about to close with the result.
    virtual void OnSheetClosing(int /*result*/) {}

private:
    void EndSheet(int result);
    void BuildWindow();
    void UpdateButtons();
    bool ActivatePage(int index, bool notifyOld);
    bool ApplyPages();
    void OnTabChanged(int index);
    void OnWizardMove(bool forward);
    void OnWizardFinishPressed();

    std::vector<CPropertyPage*> m_Pages;
    int m_nActive = -1;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    bool m_bBuilt = false;
    QBoxLayout* m_pLayout = nullptr;
    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pOK = nullptr;
    QPushButton* m_pCancel = nullptr;
    bool m_bCancelToClose = false;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pHelp = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFinish = nullptr;
};
