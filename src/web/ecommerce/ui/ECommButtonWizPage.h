#pragma once

#include "platform/ui/CPropertyPage.h"

class ECommButtonWizard;

// A provider page of a cart wizard: its Back and Next name the page that
// follows for the current item, and Next and Finish go only past a passed
// check.
class ECommButtonWizPage : public CPropertyPage
{
    Q_OBJECT

public:
    ECommButtonWizPage(UINT templateId, ECommButtonWizard& sheet);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    // Reads the controls into the wizard's fields; false keeps the page,
    // its message shown.
    virtual bool Check() { return true; }
    // The page the handlers name (0 for none); Next may step the items, so
    // it is asked only after the check.
    virtual UINT NextPage() = 0;
    virtual UINT BackPage() = 0;
    // The same without stepping, for the sheet's buttons.
    virtual UINT PeekNextPage() const = 0;
    virtual UINT PeekBackPage() const = 0;
    // Shows the current item again when a handler leads back to this page.
    virtual void ShowItem() {}
    void UpdateButtons();

    ECommButtonWizard& m_Sheet;

private:
    // To the page; -1 stays (nothing there, or this page again).
    LRESULT Move(UINT target);
};
