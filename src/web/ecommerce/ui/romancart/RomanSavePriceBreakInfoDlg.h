#pragma once

#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ui/ECommSaveNameDlg.h"

// The save name of a set of RomanCart price breaks, checked against the site's list of
// them; used by the RomanCart quantity page.
class RomanSavePriceBreakInfoDlg : public ECommSaveNameDlg
{
    Q_OBJECT

public:
    RomanSavePriceBreakInfoDlg(const RomanPriceBreakMemory& memory, QWidget* parent,
                               const CString& initialName = CString());
};
