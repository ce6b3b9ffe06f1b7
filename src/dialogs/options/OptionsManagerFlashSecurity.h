#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QButtonGroup;

// How publishing treats the Flash Player's local security restrictions:
// warn, trust local objects, or neither. There is no player here to apply
// the trust to; the choice is stored and the trust file written.
class OptionsManagerFlashSecurity : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20778,
        IDC_HINT = 25132,
        IDC_TEXT = 27873,
        IDC_WARN = 27874,
        IDC_TRUST = 27875,
        IDC_NEITHER = 27876,
        IDC_LEARN_MORE = 27877,
        IDS_HINT = 7121,
    };

    OptionsManagerFlashSecurity(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;

    // Where "Learn more" leads.
    static const char16_t* const kSecurityInfoAddress;

protected:
    BOOL OnInitDialog() override;

private:
    QButtonGroup* m_pChoices;
};
