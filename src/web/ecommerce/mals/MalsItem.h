#pragma once

#include <array>

#include "model/links/ECommOptionInfo.h"
#include "model/links/MalsPriceBreakInfo.h"
#include "platform/mfc/CString.h"
#include "web/ecommerce/ECommItemDescInfo.h"

// One product of a Mal's button, as the item, quantity and options pages
// fill it.
struct MalsItem
{
    static constexpr int kOptionSlots = 10;

    enum QuantityOption : int
    {
        FixedOnForm = 0,
        CheckBoxSelected = 1,
        CheckBoxNotSelected = 2,
        EditBox = 3,
    };
    enum QuantityHandling : int
    {
        CustomerCanChange = 0,
        FixedInCheckout = 1,
        NotDisplayed = 2,
    };

    bool m_bInUse = false;
    // Accepted on the item page or loaded.
    bool m_bDefined = false;
    CString m_strName;
    CString m_strStockCode;
    CString m_strPrice;
    int m_nDefaultQuantity = 1;
    int m_nQuantityOption = FixedOnForm;
    int m_nQuantityHandling = CustomerCanChange;
    CString m_strShippingUnits;
    CString m_strTaxRate;
    MalsPriceBreakInfo m_PriceBreaks;
    std::array<ECommOptionInfo, kOptionSlots> m_Options;
    std::array<bool, kOptionSlots> m_OptionPresent{};
    // The description page: picture, short and long description.
    ECommItemDescInfo m_Description;
};
