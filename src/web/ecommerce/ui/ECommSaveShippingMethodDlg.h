#pragma once

#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ui/ECommSaveNameDlg.h"

// The save name of a set of RomanCart shipping methods, checked against the site's list of
// them; used by the RomanCart shipping page.
class ECommSaveShippingMethodDlg : public ECommSaveNameDlg
{
    Q_OBJECT

public:
    ECommSaveShippingMethodDlg(const RomanShippingMethodMemory& memory, QWidget* parent,
                               const CString& initialName = CString());
};
