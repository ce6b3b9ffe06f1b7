#pragma once

#include <array>

#include "model/links/ECommOptionInfo.h"
#include "model/links/RomanPriceBreakInfo.h"
#include "model/links/RomanShippingMethodInfo.h"
#include "platform/mfc/CString.h"
#include "web/ecommerce/ECommItemDescInfo.h"

// One item of a RomanCart button, as the item, quantity, options and
// shipping pages fill it. An item out of use keeps its values but writes
// no fields.
struct RomanItem
{
    static constexpr int kOptionSlots = 9;

    bool m_bInUse = false;
    // Filled in by its page or loaded from an object, a list or a record.
    bool m_bInitialised = false;
    // On a form: added only when the customer ticks its check box.
    bool m_bAddedIfSelected = false;
    bool m_bInitiallySelected = false;
    CString m_strCode;
    CString m_strName;
    CString m_strPrice;
    CString m_strTaxRate;
    CString m_strTaxBand;

    bool m_bQuantityEditBox = false;
    int m_nDefaultQuantity = 1;
    bool m_bCustomerMayChangeQuantity = true;
    CString m_strMinQuantity;
    CString m_strMaxQuantity;
    RomanPriceBreakInfo m_PriceBreaks;

    std::array<ECommOptionInfo, kOptionSlots> m_Options;
    std::array<bool, kOptionSlots> m_OptionInUse{};

    CString m_strTangible;
    CString m_strWeight;
    RomanShippingMethodInfo m_ShippingMethods;
    CString m_strShippingGroup;
    // The description page: picture, short and long description.
    ECommItemDescInfo m_Description;
};
