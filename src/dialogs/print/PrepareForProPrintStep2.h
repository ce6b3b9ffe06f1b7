/*
 * Declares the wizard page whose Next succeeds only if the sheet could open the published file.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class PrepareForProPrintSheet;

// "2. Review file": Next opens the file in its viewer.
class PrepareForProPrintStep2 : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20379,
        IDC_TITLE = 24160,
    };

    explicit PrepareForProPrintStep2(PrepareForProPrintSheet& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The sheet owns this page, so the reference holds for the page's whole life.
    PrepareForProPrintSheet& m_rSheet;
};
