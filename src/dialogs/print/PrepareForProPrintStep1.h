/*
 * Declares the wizard page that holds the profile list, hands the choice to the sheet and has the
 * sheet publish when Next is pressed.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class PrepareForProPrintSheet;
class QComboBox;

// "1. Publish design": the output profile, then the design published with
// it on Next.
class PrepareForProPrintStep1 : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20378,
        IDC_TITLE = 24160,
        IDC_PROFILE = 26196,
    };

    explicit PrepareForProPrintStep1(PrepareForProPrintSheet& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    QComboBox* GetProfiles() const { return m_pProfiles; }
    // Also called by FillProfiles, since a selection made in code sends no signal.
    void OnProfileSelected();

protected:
    BOOL OnInitDialog() override;

private:
    void FillProfiles();

    PrepareForProPrintSheet& m_rSheet;
    // Null until OnInitDialog makes it.
    QComboBox* m_pProfiles = nullptr;
};
