#pragma once

#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ui/ECommSaveNameDlg.h"

// The save name of a set of product options, checked against the site's list of
// them; used by the Item Options page.
class ECommSaveOptionsDlg : public ECommSaveNameDlg
{
    Q_OBJECT

public:
    ECommSaveOptionsDlg(const ECommOptionMemory& memory, QWidget* parent,
                        const CString& initialName = CString());
};
