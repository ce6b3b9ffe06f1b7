#pragma once

#include "merge/ProductColumnIds.h"
#include "platform/mfc/CString.h"

// The columns of a product record that PayPal buttons read and write;
// their names are string-table texts.
class PaypalRecordColumns : public ProductColumnIds
{
public:
    static CString Name(Column column);
};
