#pragma once

#include "platform/mfc/CString.h"

// The columns of a product record that PayPal buttons read and write;
// their names are string-table texts.
class PaypalRecordColumns
{
public:
    enum Column : unsigned
    {
        ItemName = 7640,
        ItemId = 7641,
        Price = 7642,
        Tax = 7643,
        Weight = 7644,
        WeightUnits = 7645,
        ItemImage = 7646,
        ShortDesc = 7647,
        LongDesc = 7648,
        Quantity = 7649,
        QuantityStyle = 7650,
        Handling = 7651,
        Shipping = 7652,
        Shipping2 = 7653,
    };

    static CString Name(Column column);
};
