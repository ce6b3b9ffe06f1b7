/*
 * Uses the column id itself as the string-table id of the column's name.
 */
#include "web/ecommerce/paypal/PaypalRecordColumns.h"

#include "platform/common/ResourceStrings.h"

CString PaypalRecordColumns::Name(Column column)
{
    return LoadResString(column);
}
