#pragma once

#include "platform/ui/CPropertyPage.h"

class PrepareForProPrintSheet;

// "3. You work is ready for your printer", with the print service's site.
class PrepareForProPrintStep3 : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20380,
        IDC_TITLE = 24160,
        IDC_VISIT_SITE = 27294,
    };

    explicit PrepareForProPrintStep3(PrepareForProPrintSheet& sheet);
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    PrepareForProPrintSheet& m_rSheet;
};
