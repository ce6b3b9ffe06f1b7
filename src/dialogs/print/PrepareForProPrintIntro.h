#pragma once

#include "platform/ui/CPropertyPage.h"

class PrepareForProPrintSheet;

// The wizard's first page: what it does, and the print service's site.
class PrepareForProPrintIntro : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20377,
        IDC_VISIT_SITE = 27294,
    };

    explicit PrepareForProPrintIntro(PrepareForProPrintSheet& sheet);
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    PrepareForProPrintSheet& m_rSheet;
};
