#pragma once

#include "platform/ui/CPropertyPage.h"

class RomanButtonWizard;

// A page of the RomanCart wizard: its Back and Next name the page that
// follows for the current item, and Next and Finish go only past a passed
// check.
class RomanButtonWizPage : public CPropertyPage
{
    Q_OBJECT

public:
    RomanButtonWizPage(UINT templateId, RomanButtonWizard& wizard);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    // Reads the controls into the wizard's fields; false keeps the page,
    // its message shown.
    virtual bool Check() { return true; }
    // The page the handlers name, before the absent pages are passed; Next
    // may step the items, so it is asked only after the check.
    virtual UINT NextPage() = 0;
    virtual UINT BackPage() = 0;
    // The same without stepping, for the sheet's buttons.
    virtual UINT PeekNextPage() const = 0;
    virtual UINT PeekBackPage() const = 0;
    // Shows the current item again when a handler leads back to this page.
    virtual void ShowItem() {}
    void UpdateButtons();

    RomanButtonWizard& m_Wizard;

private:
    // To the resolved page; -1 stays (nothing there, or this page again).
    LRESULT Move(UINT target);
};
