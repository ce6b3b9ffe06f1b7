#pragma once

#include <QWidget>

#include <cstdint>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CPropertySheet;

// What a wizard page answers to Back and Next.
using LRESULT = std::intptr_t;

// Page flags (m_psp.dwFlags), with their Windows values.
enum : DWORD
{
    PSP_DEFAULT = 0x0,
    // The tab shows m_psp.pszTitle instead of the template's caption.
    PSP_USETITLE = 0x8,
    // The sheet's Help button is enabled while this page is active.
    PSP_HASHELP = 0x20,
    // In a wizard, the page fills the sheet without the header band.
    PSP_HIDEHEADER = 0x800,
    PSP_USEHEADERTITLE = 0x1000,
    PSP_USEHEADERSUBTITLE = 0x2000,
};

// The stored settings of a page the sheet reads when it shows it.
struct PROPSHEETPAGE
{
    DWORD dwFlags = PSP_DEFAULT | PSP_HASHELP;
    CString pszTitle;
    CString pszHeaderTitle;
    CString pszHeaderSubTitle;
};

// One page of a property sheet or wizard. The sheet creates its controls
// the first time it shows it (OnInitDialog, once), and tells it when it
// becomes active and when it is left. A page the user never opened gets
// neither OnApply nor OnReset. The sheet does not own its pages.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    // The caption is the string captionId, or the template's caption when
    // captionId is 0.
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    UINT GetTemplateId() const { return m_nTemplateId; }
    // The text of the page's tab.
    CString GetCaption() const;

    // The sheet the page stands in, or null before it is added.
    CPropertySheet* GetSheet() const { return m_pSheet; }

    // Runs OnInitDialog the first time only.
    BOOL InitDialog();
    bool IsInitialised() const { return m_bInitialised; }

    // A changed page enables the sheet's Apply button.
    void SetModified(BOOL changed = TRUE);
    bool IsModified() const { return m_bModified; }

    // Notifications from the sheet. OnSetActive and OnKillActive answer
    // FALSE to refuse the change of page. OnApply (OK or Apply) calls
    // OnOK by default; FALSE keeps the sheet open on this page. OnReset
    // (Cancel) calls OnCancel. OnQueryCancel answers FALSE to keep the
    // sheet open.
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    virtual void OnOK();
    virtual void OnCancel();

    // Wizard moves: 0 goes to the neighbouring page, -1 stays, any other
    // value is the template id of the page to go to.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // TRUE lets the wizard finish.
    virtual BOOL OnWizardFinish();

    // The sheet's Help command while this page is active.
    virtual void OnHelp();

    PROPSHEETPAGE m_psp;

protected:
    // Builds the page's controls; FALSE when it cannot be shown.
    virtual BOOL OnInitDialog();

private:
    friend class CPropertySheet;

    UINT m_nTemplateId;
    UINT m_nCaptionId;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bInitialised = false;
    bool m_bModified = false;
};
