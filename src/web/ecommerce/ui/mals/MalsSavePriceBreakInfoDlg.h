#pragma once

#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ui/ECommSaveNameDlg.h"

// The save name of a set of Mal's price breaks, checked against the site's list of
// them; used by the Mal's quantity page.
class MalsSavePriceBreakInfoDlg : public ECommSaveNameDlg
{
    Q_OBJECT

public:
    MalsSavePriceBreakInfoDlg(const MalsPriceBreakMemory& memory, QWidget* parent,
                              const CString& initialName = CString());
};
