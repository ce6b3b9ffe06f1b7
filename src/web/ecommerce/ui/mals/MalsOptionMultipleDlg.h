#pragma once

#include "web/ecommerce/ui/ECommPricedMultipleDlg.h"

// The Mal's "Multiple Option": the shared dialog with "Option changes price
// and/or shipping units", whose choices are then edited with the Mal's
// option item dialog, each starting at the product's price.
class MalsOptionMultipleDlg : public ECommPricedMultipleDlg
{
public:
    enum : UINT
    {
        IDD = 20249,
        IDS_REMOVE_VARIATIONS = 7730,
    };

    MalsOptionMultipleDlg(ECommOptionInfo& option, const CString& itemPrice, QWidget* parent = nullptr);
};
